#pragma once

#include "counter_fields.h"
#include "operation_result.h"
#include "run_control.h"

#include <optional>
#include <string>

namespace tally {

struct InsertParams {
    std::string position = "1"; // "0" exactly: end of line
    std::string afterText;
    std::string skip = "0";
    std::string addText = "text <s> text";
    bool addEnabled = false;
    std::string addTag = "<s>";
    CounterFields counter;
    bool resetAtBreak = false;
    // Carets read as empty lines: each takes a number, and none is a break.
    bool numberEmptyLines = false;
    // The after text is a regular expression: the number goes right behind its match.
    bool regex = false;
    // A line holding this text passes unchanged and the counter starts again behind it.
    std::string restartAt;
};

// Inserts the counter into every line, handing each line to `output` as it is done; returns
// how many lines got a number. Nothing when stopped; FieldError on a bad field.
std::optional<std::int64_t> insertLines(const InsertParams &params, LineSource &input,
                                        LineSink &output, RunControl &control);

// The same over the window's lines, collecting the result.
std::optional<OperationResult> runInsert(const InsertParams &params, const LineText &input,
                                         RunControl &control);

// The insertion at carets: each caret reads as an empty line and takes a number where it
// stands.
InsertParams atCarets(InsertParams params);

// About the bytes of a result over `inputBytes` in `lineCount` lines.
std::size_t insertResultBytes(const InsertParams &params, std::size_t inputBytes,
                              std::size_t lineCount);

// Whether every field a run could read holds a usable text.
bool insertFieldsValid(const InsertParams &params);

} // namespace tally
