#pragma once

#include "line_text.h"

#include <cstdint>

namespace tally {

// The processed lines and the run's count: lines that got a number (Insert) or
// replacements (Replace, Update).
struct OperationResult {
    LineText lines;
    std::int64_t count = 0;
};

} // namespace tally
