#pragma once

#include "line_sink.h"
#include "line_text.h"
#include "run_control.h"

#include <optional>
#include <string>

namespace tally {

// The texts a Generate run captures when it starts, as the user typed them.
struct GenerationParams {
    std::string templateText;
    std::string lineCount = "20";
    std::string startTag = "<c";
    std::string endTag = ">";
    std::size_t resultByteLimit = LineText::kDefaultByteLimit;
};

// Expands the template, handing each kept line to `sink` as it is made. False when stopped;
// throws a FieldError on the first line that needs a bad field.
bool generateLines(const GenerationParams &params, RunControl &control, LineSink &sink);

// The same, collecting the lines; ResultTooLargeError past the byte limit.
std::optional<LineText> runGeneration(const GenerationParams &params, RunControl &control);

// About the bytes of the run's result, or 0 when the line count is not a usable number.
std::size_t generationResultBytes(const GenerationParams &params);

// Whether every field a run could read holds a usable text, so that no run of these
// parameters fails on a field, on whatever line.
bool generationFieldsValid(const GenerationParams &params);

} // namespace tally
