#pragma once

#include "counter_fields.h"
#include "counter_modes.h"
#include "operation_result.h"
#include "run_control.h"

#include <optional>
#include <string>

namespace tally {

struct UpdateParams {
    std::string position = "1";
    std::string afterText;
    std::string skip = "0";
    std::string addText = "text <s> text"; // in delete mode: "<front> <tag> <behind>" counts
    bool addEnabled = false;
    bool deleteMode = false;
    std::string addTag = "<s>";
    CounterFields find;
    CounterFields replace{"20", "1", "1", CounterEndMode::NoRepeat, "1", "1"};
    NumberingMode numbering = NumberingMode::Once;
    // The after text is a regular expression: the search begins right behind its match.
    bool regex = false;
};

// Renumbers (or deletes) the Find counter's numbering in every line, handing each line to
// `output` as it is done; returns the number of replacements. Nothing when stopped; FieldError
// on a bad field, at the moment the field is first needed.
std::optional<std::int64_t> updateLines(const UpdateParams &params, LineSource &input,
                                        LineSink &output, RunControl &control);

// The same over the window's lines, collecting the result.
std::optional<OperationResult> runUpdate(const UpdateParams &params, const LineText &input,
                                         RunControl &control);

// About the bytes of a result over `inputBytes` in `lineCount` lines.
std::size_t updateResultBytes(const UpdateParams &params, std::size_t inputBytes,
                              std::size_t lineCount);

// Whether every field a run could read holds a usable text.
bool updateFieldsValid(const UpdateParams &params);

} // namespace tally
