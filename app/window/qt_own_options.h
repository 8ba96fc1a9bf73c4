#pragma once

#include <QStringList>

namespace tally::app {

// The arguments without the options that QApplication takes for itself (-platform xcb,
// -style Fusion, -display :1, -reverse, ... as Qt documents them, also with "--" or "=value"),
// so that the window's own options can be checked before there is a display to build the
// application on. Nothing after "--" is taken out.
QStringList withoutQtOwnOptions(const QStringList &arguments);

} // namespace tally::app
