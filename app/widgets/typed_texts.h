#pragma once

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace tally::app {

// A form's retranslation rewrites the default texts of some fields (the add texts). A field
// that still shows its default takes the new language's one; a text the user typed stays.
// Each field remembers the default it was last given, which is also what restoring the
// defaults brings back.

// Call once after setupUi, while every field shows its default.
void rememberDefaultTexts(QWidget &form);

// Runs the form's retranslateUi without losing what the user typed.
void retranslateKeepingTypedTexts(QWidget &form, const std::function<void()> &retranslateUi);

// The default text of a field in the interface language now shown.
QString defaultText(const QLineEdit &field);

} // namespace tally::app
