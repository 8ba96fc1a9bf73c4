#pragma once

#include <cstdint>
#include <limits>

namespace tally {

// Panel counters move in 64 bits and treat a value outside the 32-bit range of their fields
// as having passed the end, so no value ever overflows.
inline bool outsideCounterRange(std::int64_t value) {
    return value < std::numeric_limits<std::int32_t>::min() ||
           value > std::numeric_limits<std::int32_t>::max();
}

} // namespace tally
