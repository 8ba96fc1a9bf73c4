#pragma once

#include "calendar_sequence.h"
#include "counter_fields.h"
#include "zero_fill.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tally {

// The counter of an Insert run. A From written as a date or a time ("2026-01-31", "08:30")
// makes a date or time counter: To the same, Step a number and a unit ("1d"), and a Zeros
// field of digits (as its default "1") the ISO form, any other text a date format. A From equal to
// To is constant; rising and falling legs are tested one after the other, so an Inversion turn on a
// rising leg already takes the first step down; the repeat countdown runs down on every line that
// does not end the run.
class InsertCounter {
public:
    // Reads from, to, step and repeat each; the zeros text waits for the first number.
    explicit InsertCounter(const CounterFields &fields);

    void appendText(std::string &out) {
        if (m_calendar)
            m_calendar->append(out, m_value);
        else
            m_zeros.appendText(out, m_value);
    }

    // After a line received a number. False when a NoRepeat end stops the run.
    bool afterNumberedLine();
    // After every line that did not stop the run.
    void runDownRepeat();
    // An empty line with Reset at break.
    void resetToLegStart() { m_value = m_legStart; }
    // A restart line: From again, on the first leg, with a full countdown.
    void restart();

private:
    InsertCounter(const CounterFields &given, std::optional<CalendarSequence> calendar);
    InsertCounter(const CounterFields &fields, std::optional<CalendarSequence> calendar, int);

    bool advance();
    // Moves along the current leg; past its end the end mode decides, and an Inversion turn
    // moves the value by `turnBack`. False when the counter ends.
    bool moveOnLeg(std::int64_t move, std::int64_t turnBack);

    std::int64_t m_from;
    std::int64_t m_to;
    std::int64_t m_legStart;
    std::int64_t m_legEnd;
    std::int64_t m_step;
    std::int64_t m_repeat;
    CounterEndMode m_mode;
    ZeroFill m_zeros;
    std::int64_t m_value;
    std::int64_t m_countdown;
    // A From written as a date or a time: the counter walks the count of steps from it.
    std::optional<CalendarSequence> m_calendar;
};

} // namespace tally
