#pragma once

#include "counter_modes.h"

#include <string>

namespace tally {

// The fields of one panel counter, as texts the way the window holds them.
struct CounterFields {
    std::string from = "1";
    std::string to = "20";
    std::string step = "1";
    CounterEndMode mode = CounterEndMode::NoRepeat;
    std::string zeros = "1";
    std::string repeat = "1";
};

} // namespace tally
