#pragma once

#include "update_operation.h"

#include <cstdint>

namespace tally {

// Where the first numbers an Update run found stop running on evenly, taking the step between
// the first two as the numbering's step.
struct NumberSurvey {
    enum class Irregularity {
        None,       // every number is the previous one plus the step
        Repeat,     // the same number as the one before
        StepBack,   // smaller than the one before
        Gap,        // further on than one step
        UnevenStep, // further on, but by less than one step
    };
    Irregularity irregularity = Irregularity::None;
    std::int64_t lineNumber = 0; // the line of the first irregular number
};

NumberSurvey surveyNumbers(const FoundNumbers &found);

} // namespace tally
