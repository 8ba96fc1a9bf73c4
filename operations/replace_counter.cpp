#include "replace_counter.h"

#include "number_text.h"

namespace tally {

ReplaceCounter::ReplaceCounter(const CounterFields &fields)
    : m_step(0), m_repeat(0), m_mode(fields.mode), m_zeros(fields.zeros, "zeros") {
    m_legs.start(requireSignedNumber(fields.from, "from"));
    m_legs.legEnd = requireSignedNumber(fields.to, "to");
    m_step = requireSignedNumber(fields.step, "step");
    m_repeat = m_countdown = requireSignedNumber(fields.repeat, "repeat each");
}

bool ReplaceCounter::step() {
    if (m_countdown == 1 && !m_legs.move(m_step, m_mode))
        return false;
    if (--m_countdown < 1)
        m_countdown = m_repeat;
    return true;
}

} // namespace tally
