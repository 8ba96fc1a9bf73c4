/*
 * Checks the numbers an Update run found, in order, against the step set by the first rise between
 * neighbours, and reports the first irregular one with its line.
 */
#include "number_survey.h"

#include "number_text.h"

namespace tally {

namespace {

NumberSurvey::Irregularity irregularityOf(std::int64_t difference, std::int64_t step) {
    using Irregularity = NumberSurvey::Irregularity;
    if (difference == 0)
        return Irregularity::Repeat;
    if (difference < 0)
        return Irregularity::StepBack;
    if (difference > step)
        return Irregularity::Gap;
    return difference < step ? Irregularity::UnevenStep : Irregularity::None;
}

} // namespace

NumberSurvey surveyNumbers(const FoundNumbers &found) {
    NumberSurvey survey;
    std::optional<std::int64_t> previous;
    std::optional<std::int64_t> step;
    for (const FoundNumbers::Entry &entry : found.entries) {
        // A number past the 32-bit range says nothing about the order; the survey stops.
        const auto value = parseSignedNumber(entry.text);
        if (!value)
            return survey;
        if (previous) {
            const std::int64_t difference = *value - *previous;
            // Only a rise sets the step; before one, a difference is measured against itself, so a
            // fall or a repeat is caught first. For 3, 5, 6 the step is 2 and 6 is an UnevenStep.
            if (!step && difference > 0)
                step = difference;
            survey.irregularity = irregularityOf(difference, step.value_or(difference));
            if (survey.irregularity != NumberSurvey::Irregularity::None) {
                survey.lineNumber = entry.lineNumber;
                return survey;
            }
        }
        previous = value;
    }
    return survey;
}

} // namespace tally
