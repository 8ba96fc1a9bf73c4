#include "insert_counter.h"

#include "counter_range.h"
#include "number_text.h"

#include <utility>

namespace tally {

InsertCounter::InsertCounter(const CounterFields &fields)
    : m_from(requireSignedNumber(fields.from, "from")), m_legStart(m_from),
      m_legEnd(requireSignedNumber(fields.to, "to")),
      m_step(requireSignedNumber(fields.step, "step")),
      m_repeat(requireSignedNumber(fields.repeat, "repeat each")), m_mode(fields.mode),
      m_zeros(fields.zeros, "zeros"), m_value(m_from), m_countdown(m_repeat) {}

bool InsertCounter::afterNumberedLine() {
    return m_countdown != 1 || advance();
}

void InsertCounter::runDownRepeat() {
    if (--m_countdown < 1)
        m_countdown = m_repeat;
}

bool InsertCounter::advance() {
    if (m_legStart < m_legEnd) {
        m_value += m_step;
        if (m_value > m_legEnd || outsideCounterRange(m_value)) {
            if (m_mode == CounterEndMode::NoRepeat)
                return false;
            if (m_mode == CounterEndMode::Repeat) {
                m_value = m_from;
            } else {
                std::swap(m_legStart, m_legEnd);
                m_value -= m_step;
            }
        }
    }
    if (m_legStart > m_legEnd) {
        m_value -= m_step;
        if (m_value < m_legEnd || outsideCounterRange(m_value)) {
            if (m_mode == CounterEndMode::NoRepeat)
                return false;
            if (m_mode == CounterEndMode::Repeat) {
                m_value = m_from;
            } else {
                std::swap(m_legStart, m_legEnd);
                m_value += 2 * m_step;
                if (outsideCounterRange(m_value))
                    return false;
            }
        }
    }
    return true;
}

} // namespace tally
