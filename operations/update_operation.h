#pragma once

#include "counter_fields.h"
#include "counter_modes.h"
#include "operation_result.h"
#include "run_control.h"

#include <optional>
#include <string>
#include <vector>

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
    // The Find side matches any number where the Find counter would be looked for; the Find
    // counter's fields are then not read.
    bool findAny = false;
    // A line holding this text passes unchanged and both counters start again behind it.
    std::string restartAt;
};

// The numbers a run found first, with the line each stood in (1 for the first line).
struct FoundNumbers {
    struct Entry {
        std::int64_t lineNumber;
        std::string text;
    };
    std::size_t limit = 8;
    std::vector<Entry> entries;
};

// Renumbers (or deletes) the Find counter's numbering in every line, handing each line to
// `output` as it is done; returns the number of replacements. Nothing when stopped; FieldError
// on a bad field, at the moment the field is first needed.
std::optional<std::int64_t> updateLines(const UpdateParams &params, LineSource &input,
                                        LineSink &output, RunControl &control,
                                        FoundNumbers *found = nullptr);

// The same over the window's lines, collecting the result.
std::optional<OperationResult> runUpdate(const UpdateParams &params, const LineText &input,
                                         RunControl &control);
// ...noting the first numbers it finds in `found`.
std::optional<OperationResult> runUpdateNoting(const UpdateParams &params, const LineText &input,
                                               RunControl &control, FoundNumbers &found);

// About the bytes of a result over `inputBytes` in `lineCount` lines.
std::size_t updateResultBytes(const UpdateParams &params, std::size_t inputBytes,
                              std::size_t lineCount);

// Whether every field a run could read holds a usable text.
bool updateFieldsValid(const UpdateParams &params);

} // namespace tally
