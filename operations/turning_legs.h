#pragma once

#include "counter_modes.h"

#include <cstdint>

namespace tally {

// The moving part of the Find and replace and Update counters: From equal to To counts as a
// falling range, and an Inversion turn goes back by twice the step, so neither end value is
// used twice in a row.
struct TurningLegs {
    std::int64_t from = 0;
    std::int64_t legStart = 0;
    std::int64_t legEnd = 0;
    std::int64_t value = 0;

    void start(std::int64_t fromValue) { from = legStart = value = fromValue; }
    // One move by `step`. False when a NoRepeat end, or an Inversion turn that would leave
    // the value range, ends the counter.
    bool move(std::int64_t step, CounterEndMode mode);
};

} // namespace tally
