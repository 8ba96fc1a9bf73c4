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
};

std::optional<OperationResult> runUpdate(const UpdateParams &params, const LineText &input,
                                         RunControl &control);

} // namespace tally
