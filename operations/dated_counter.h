#pragma once

#include "calendar_sequence.h"
#include "counter_fields.h"

#include <optional>

namespace tally {

// A panel counter whose From is written as a date or a time ("2026-01-31", "08:30") counts
// dates: To the same, Step a number and a unit ("1d"), and a Zeros field of digits (as its
// default "1") the ISO form, any other text a date format. Nothing for a From of any other
// text.
std::optional<CalendarSequence> datedCounter(const CounterFields &fields);

// The numbers such a counter walks: the count of steps from its From, 0 to the last.
CounterFields stepCounting(const CounterFields &fields, const CalendarSequence &dates);

} // namespace tally
