#pragma once

class QString;
class QWidget;

namespace tally::app {

inline constexpr const char *kErrorBoxName = "errorBox";

// The standard error box, opened without a nested event loop so that the handler or the
// hand-over that reports the error returns at once.
void showErrorBox(QWidget *parent, const QString &message);

} // namespace tally::app
