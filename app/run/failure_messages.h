#pragma once

#include "field_id.h"
#include "interface_language.h"
#include "operation_kind.h"
#include "run_failure.h"

#include <QString>
#include <QStringList>

namespace tally::app {

// The caption the user knows a field of the given operation by; the field's English name when
// the window has no caption for it.
QString fieldCaption(Operation operation, tally::FieldId field, InterfaceLanguage language);

// What the error box says about a failed run.
QString failureMessage(Operation operation, const RunFailure &failure, InterfaceLanguage language);

// What the error box says about a field text the window itself could not read as a number.
QString badNumberMessage(const QString &caption, const QString &text, InterfaceLanguage language);

// Every reason a refused pattern can be given, in the given language.
QStringList patternReasonTexts(InterfaceLanguage language);

} // namespace tally::app
