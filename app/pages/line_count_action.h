#pragma once

#include "interface_language.h"

class QLineEdit;
class QString;
class QWidget;

namespace tally::app {

// Writes the line-count estimate of the template into the count field; the end tag places
// a bad tag field's tag as a run would. A field the estimate
// cannot read, or a step of 0, leaves the count as it was and shows why in an error box in
// the given language.
// Returns whether the count was written.
bool applyLineCountEstimate(const QString &templateText, const QString &startTag,
                            const QString &endTag, QLineEdit &countField, QWidget *errorParent,
                            InterfaceLanguage language);

// The same for the template field itself: a bad tag field's tag is selected in it, as the
// preview marks it.
bool applyLineCountEstimate(QLineEdit &templateField, const QString &startTag,
                            const QString &endTag, QLineEdit &countField, QWidget *errorParent,
                            InterfaceLanguage language);

} // namespace tally::app
