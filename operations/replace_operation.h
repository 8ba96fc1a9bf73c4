#pragma once

#include "counter_fields.h"
#include "counter_modes.h"
#include "operation_result.h"
#include "run_control.h"

#include <optional>
#include <string>

namespace tally {

struct ReplaceParams {
    std::string searchText;
    std::string position = "1";
    std::string afterText;
    std::string skip = "0";
    std::string addText = "text <s> text";
    bool addEnabled = false;
    std::string addTag = "<s>";
    CounterFields counter;
    NumberingMode numbering = NumberingMode::Once;
    // The search text and the after text are regular expressions: the number replaces the
    // search pattern's first capture group, or its whole match.
    bool regex = false;
};

// Replaces the search text in every line by the counter, handing each line to `output` as it
// is done; returns the number of replacements. Nothing when stopped; FieldError on a bad
// field.
std::optional<std::int64_t> replaceLines(const ReplaceParams &params, LineSource &input,
                                         LineSink &output, RunControl &control);

// The same over the window's lines, collecting the result.
std::optional<OperationResult> runReplace(const ReplaceParams &params, const LineText &input,
                                          RunControl &control);

// About the bytes of a result over `inputBytes` in `lineCount` lines.
std::size_t replaceResultBytes(const ReplaceParams &params, std::size_t inputBytes,
                               std::size_t lineCount);

// Whether every field a run could read holds a usable text.
bool replaceFieldsValid(const ReplaceParams &params);

} // namespace tally
