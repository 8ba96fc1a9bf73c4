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
};

std::optional<OperationResult> runReplace(const ReplaceParams &params, const LineText &input,
                                          RunControl &control);

} // namespace tally
