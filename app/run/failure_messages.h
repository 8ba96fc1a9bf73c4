#pragma once

#include "interface_language.h"
#include "operation_kind.h"
#include "run_failure.h"

#include <QString>
#include <QStringList>

#include <string_view>

// The caption the user knows a field by, for an agreed field name of the given operation;
// the name itself when the window has no caption for it.
QString fieldCaption(Operation operation, std::string_view field, InterfaceLanguage language);

// What the error box says about a failed run.
QString failureMessage(Operation operation, const RunFailure &failure, InterfaceLanguage language);

// What the error box says about a field text the window itself could not read as a number.
QString badNumberMessage(const QString &caption, const QString &text, InterfaceLanguage language);

// Every reason a refused pattern can be given, in the given language.
QStringList patternReasonTexts(InterfaceLanguage language);
