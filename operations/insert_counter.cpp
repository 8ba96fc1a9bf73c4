/*
 * Drives the counter of an Insert run: the public constructor turns a date From into step counting
 * and then parses the numeric fields. Per line, the run calls afterNumberedLine and runDownRepeat,
 * with restart and resetToLegStart on restart and break lines. Values move in 64 bits and end,
 * wrap or turn once they leave the 32-bit range.
 */
#include "insert_counter.h"

#include "counter_range.h"
#include "dated_counter.h"
#include "number_text.h"

#include <utility>

namespace tally {

InsertCounter::InsertCounter(const CounterFields &fields)
    : InsertCounter(fields, datedCounter(fields)) {}

InsertCounter::InsertCounter(const CounterFields &given, std::optional<CalendarSequence> calendar)
    : InsertCounter(calendar ? stepCounting(given, *calendar) : given, std::move(calendar), 0) {}

InsertCounter::InsertCounter(const CounterFields &fields, std::optional<CalendarSequence> calendar,
                             int)
    : m_from(requireSignedNumber(fields.from, FieldId::From)),
      m_to(requireSignedNumber(fields.to, FieldId::To)), m_legStart(m_from), m_legEnd(m_to),
      m_step(requireSignedNumber(fields.step, FieldId::Step)),
      m_repeat(requireSignedNumber(fields.repeat, FieldId::RepeatEach)), m_mode(fields.mode),
      m_zeros(fields.zeros, FieldId::Zeros), m_value(m_from), m_countdown(m_repeat),
      m_calendar(std::move(calendar)) {}

bool InsertCounter::afterNumberedLine() {
    // Only the last line of a repeat group moves the value. With Repeat each 2, the first line
    // sees a countdown of 2 and keeps the value; the second sees 1 and advances; runDownRepeat
    // then refills the countdown to 2.
    return m_countdown != 1 || advance();
}

void InsertCounter::restart() {
    m_value = m_legStart = m_from;
    m_legEnd = m_to;
    m_countdown = m_repeat;
}

void InsertCounter::runDownRepeat() {
    if (--m_countdown < 1)
        m_countdown = m_repeat;
}

bool InsertCounter::advance() {
    // With From equal to To neither test holds, so the value never changes. Inversion from 1 to 3
    // gives 1,2,3: 4 passes the end and turns back to 3, and the falling test in the same call
    // takes it to 2; at 0 it turns up by 2 steps to 2.
    if (m_legStart < m_legEnd && !moveOnLeg(m_step, -m_step))
        return false;
    if (m_legStart > m_legEnd && !moveOnLeg(-m_step, 2 * m_step))
        return false;
    return true;
}

bool InsertCounter::moveOnLeg(std::int64_t move, std::int64_t turnBack) {
    const bool rising = m_legStart < m_legEnd;
    m_value += move;
    const bool passed = rising ? m_value > m_legEnd : m_value < m_legEnd;
    if (!passed && !outsideCounterRange(m_value))
        return true;
    switch (m_mode) {
    case CounterEndMode::NoRepeat:
        return false;
    case CounterEndMode::Repeat:
        m_value = m_from;
        return true;
    case CounterEndMode::Inversion:
        std::swap(m_legStart, m_legEnd);
        m_value += turnBack;
        return !outsideCounterRange(m_value);
    }
    return false;
}

} // namespace tally
