#pragma once

#include "interface_language.h"
#include "operation_kind.h"
#include "preview_computation.h"

#include <QString>

namespace tally::app {

// What the preview says about a result, in the given language: a one-line summary for the
// header, which stays visible while the preview is hidden, and the lines for its body.
QString previewSummary(Operation operation, const PreviewResult &result,
                       InterfaceLanguage language);
// `templateText` is the template the result was worked out from: a bad tag shows marked in it.
QString previewBody(Operation operation, const PreviewResult &result, const QString &templateText,
                    InterfaceLanguage language);

} // namespace tally::app
