#pragma once

#include "calendar_sequence.h"
#include "counter_fields.h"
#include "turning_legs.h"
#include "zero_fill.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tally {

// The counter of a Find and replace run; a From written as a date or a time counts dates. Its
// repeat countdown moves only with replacements.
class ReplaceCounter {
public:
    // Reads from, to, step and repeat each; the zeros text waits for the first number.
    explicit ReplaceCounter(const CounterFields &fields);

    void appendText(std::string &out) {
        if (m_dates)
            m_dates->append(out, m_legs.value);
        else
            m_zeros.appendText(out, m_legs.value);
    }

    // One step after a replacement (InRow) or after a line with replacements. False when a
    // NoRepeat end stops the run.
    bool step();

private:
    ReplaceCounter(const CounterFields &given, std::optional<CalendarSequence> dates);
    ReplaceCounter(const CounterFields &fields, std::optional<CalendarSequence> dates, int);

    TurningLegs m_legs;
    std::int64_t m_step;
    std::int64_t m_repeat;
    CounterEndMode m_mode;
    ZeroFill m_zeros;
    std::int64_t m_countdown = 0;
    // A From written as a date or a time: the counter walks the count of steps from it.
    std::optional<CalendarSequence> m_dates;
};

} // namespace tally
