/*
 * Builds a counter from the form's fields, passing them through stepCounting first when a date
 * sequence applies, and advances it value by value.
 */
#include "replace_counter.h"

#include "dated_counter.h"
#include "number_text.h"

namespace tally {

ReplaceCounter::ReplaceCounter(const CounterFields &fields)
    : ReplaceCounter(fields, datedCounter(fields)) {}

ReplaceCounter::ReplaceCounter(const CounterFields &given, std::optional<CalendarSequence> dates)
    : ReplaceCounter(dates ? stepCounting(given, *dates) : given, std::move(dates), 0) {}

ReplaceCounter::ReplaceCounter(const CounterFields &fields, std::optional<CalendarSequence> dates,
                               int)
    : m_step(0), m_repeat(0), m_mode(fields.mode), m_zeros(fields.zeros, FieldId::Zeros),
      m_dates(std::move(dates)) {
    m_legs.start(requireSignedNumber(fields.from, FieldId::From));
    m_legs.legEnd = requireSignedNumber(fields.to, FieldId::To);
    m_step = requireSignedNumber(fields.step, FieldId::Step);
    m_repeat = m_countdown = requireSignedNumber(fields.repeat, FieldId::RepeatEach);
}

// Each value is used m_repeat times: the leg moves only when the countdown is at 1, and then the
// countdown reloads. With repeat 2, every second call moves it.
bool ReplaceCounter::step() {
    if (m_countdown == 1 && !m_legs.move(m_step, m_mode))
        return false;
    if (--m_countdown < 1)
        m_countdown = m_repeat;
    return true;
}

} // namespace tally
