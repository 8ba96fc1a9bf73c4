#pragma once

#include "generation_run.h"
#include "insert_operation.h"
#include "number_survey.h"
#include "operation_params.h"
#include "part_run.h"
#include "replace_operation.h"
#include "run_failure.h"
#include "update_operation.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tally::app {

// What the preview shows at most: the first generated lines, the first changed lines, and
// how far into the editor it looks for them.
inline constexpr std::size_t kPreviewGeneratedLines = 8;
inline constexpr std::size_t kPreviewChangedLines = 5;
inline constexpr std::size_t kPreviewScannedLines = 10000;
// ...and at most this many bytes of them, so a text of very long lines is bounded too.
inline constexpr std::size_t kPreviewScannedBytes = std::size_t{4} << 20;
// How long a Generate preview may run to count every line before it settles for a bound.
inline constexpr std::chrono::milliseconds kPreviewCountBudget{8};

using PreviewParams = OperationParams;

// The fields of the active page as a run would capture them, and for the line operations the
// editor's first lines with their breaks; for a run on part of the text, the lines from the
// part's first line on, and the part within them.
struct PreviewRequest {
    PreviewRequest() = default;
    PreviewRequest(PreviewParams fields, std::string prefix = {}, bool wholeText = true)
        : params(std::move(fields)), editorPrefix(std::move(prefix)), prefixIsWholeText(wholeText) {
    }

    PreviewParams params;
    std::string editorPrefix;
    bool prefixIsWholeText = true;
    std::optional<tally::PartChoice> part;
    std::size_t firstLineNumber = 1; // of the prefix's first line in the editor
};

struct LineChange {
    std::size_t lineNumber = 0; // 1 for the editor's first line
    std::string before;
    std::string after;
};

struct PreviewResult {
    enum class Kind { Generated, Changes, Failed, Cancelled };
    Kind kind = Kind::Cancelled;
    // Generate: the first lines, and how many the run makes (a lower bound unless exact).
    std::vector<std::string> lines;
    std::int64_t lineCount = 0;
    bool lineCountExact = true;
    // The line operations: the first changed lines of the scanned ones.
    std::vector<LineChange> changes;
    std::size_t scannedLines = 0;
    bool scannedWholeText = true;
    bool onPart = false; // the run would change only a part of the text
    // Update with any number: the first numbers it found, and where they stop running evenly.
    bool foundAnyNumber = false;
    std::vector<std::string> foundNumbers;
    tally::NumberSurvey survey;
    RunFailure failure;
};

// Works out the preview with the same engine and operation functions a run calls, on a
// bounded input; stops early with Kind::Cancelled once `cancelled` is set. Never touches Qt.
PreviewResult computePreview(const PreviewRequest &request, const std::atomic<bool> &cancelled,
                             std::chrono::milliseconds countBudget = kPreviewCountBudget);

} // namespace tally::app
