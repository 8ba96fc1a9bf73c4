#pragma once

#include "counter_modes.h"

#include <string>
#include <utility>
#include <vector>

namespace tally {

// The names the command line gives the modes, in the order the window lists them.
const std::vector<std::pair<std::string, CounterEndMode>> &endModeNames();
const std::vector<std::pair<std::string, NumberingMode>> &numberingModeNames();

// The name of `mode` in `names`.
template <typename Mode>
const std::string &modeName(const std::vector<std::pair<std::string, Mode>> &names, Mode mode) {
    for (const auto &[name, value] : names) {
        if (value == mode)
            return name;
    }
    return names.front().first;
}

} // namespace tally
