#pragma once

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

// Expands the template into its kept lines. Returns nothing when stopped; throws a
// FieldError on the first line that needs a bad field and ResultTooLargeError past 1 GiB.
std::optional<LineText> runGeneration(const GenerationParams &params, RunControl &control);

} // namespace tally
