/*
 * Reads a panel counter whose From is a date or a time as a calendar sequence, then recasts its
 * fields as a plain counter over step indices that the number counter can walk. stepCounting
 * expects the sequence datedCounter built from the same fields; it keeps the mode and repeat and
 * replaces the rest.
 */
#include "dated_counter.h"

#include <cstdint>
#include <limits>
#include <string>

namespace tally {

std::optional<CalendarSequence> datedCounter(const CounterFields &fields) {
    const std::optional<CalendarSequence::Kind> kind = CalendarSequence::kindOf(fields.from);
    if (!kind)
        return std::nullopt;
    // An all-digit Zeros field, empty included, hands the sequence an empty format, which makes it
    // use the ISO form.
    const bool digits = fields.zeros.find_first_not_of("0123456789") == std::string::npos;
    return CalendarSequence(*kind, fields.from, fields.to, fields.step,
                            digits ? std::string_view() : std::string_view(fields.zeros),
                            std::nullopt, FieldId::Zeros);
}

// The new fields count from 0 up to the last step by 1, with Zeros "1", so each value is a step
// index.
CounterFields stepCounting(const CounterFields &fields, const CalendarSequence &dates) {
    // The panel counters count in 32 bits.
    if (dates.lastStep() > std::numeric_limits<std::int32_t>::max())
        throw FieldError::badValue(FieldId::To, fields.to, "more than 2147483647 steps from From",
                                   std::nullopt);
    // Built whole: assigning literals to the copied fields trips g++ 12's -Wrestrict.
    return CounterFields{std::string(1, '0'), std::to_string(dates.lastStep()),
                         std::string(1, '1'), fields.mode,
                         std::string(1, '1'), fields.repeat};
}

} // namespace tally
