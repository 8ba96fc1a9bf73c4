#pragma once

#include <QVariantMap>

class QWidget;

namespace tally::app {

// The values a user sets in a form, by object name: the texts of its line edits, the chosen
// item of its combo boxes and the state of its check boxes. Settings and the defaults of the
// window are kept this way.
QVariantMap formFieldValues(const QWidget &form);

// Sets the fields named in `values`; a value of the wrong kind or out of range leaves its
// field as it is, and a text empty where the default is not, or too long, brings the default. Lists
// and check boxes come first, texts last, so that a check box that rewrites a text (delete mode)
// does not overwrite the text that was kept.
void applyFormFieldValues(QWidget &form, const QVariantMap &values);

} // namespace tally::app
