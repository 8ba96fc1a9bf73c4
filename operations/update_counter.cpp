/*
 * Builds one Update counter on TurningLegs from fields it converts only when asked, reporting
 * errors under its own field names. The countdown holds a value for repeat moves: moveIfDue moves
 * only when the countdown is 1, and runDownRepeat counts it down afterwards. The text of the value
 * is cached and rebuilt after a move.
 */
#include "update_counter.h"

#include "number_text.h"

namespace tally {

const UpdateCounterNames kFindCounterNames = {
    FieldId::FindFrom,  FieldId::FindTo,         FieldId::FindStep,
    FieldId::FindZeros, FieldId::FindRepeatEach, ZeroFill::Notations::DecimalOnly};
const UpdateCounterNames kReplaceCounterNames = {
    FieldId::ReplaceFrom,  FieldId::ReplaceTo,         FieldId::ReplaceStep,
    FieldId::ReplaceZeros, FieldId::ReplaceRepeatEach, ZeroFill::Notations::Any};

UpdateCounter::UpdateCounter(const CounterFields &fields, const UpdateCounterNames &names)
    : m_fields(fields), m_names(names), m_zeros(fields.zeros, names.zeros, names.notations) {}

void UpdateCounter::readFrom() {
    m_legs.start(requireSignedNumber(m_fields.from, m_names.from));
}

void UpdateCounter::readTo() {
    m_legs.legEnd = m_to = requireSignedNumber(m_fields.to, m_names.to);
}

void UpdateCounter::readRepeat() {
    m_repeat = m_countdown = requireSignedNumber(m_fields.repeat, m_names.repeat);
}

void UpdateCounter::checkFields() const {
    requireSignedNumber(m_fields.from, m_names.from);
    requireSignedNumber(m_fields.to, m_names.to);
    requireSignedNumber(m_fields.repeat, m_names.repeat);
    requireSignedNumber(m_fields.step, m_names.step);
    m_zeros.check();
}

const std::string &UpdateCounter::text() {
    if (!m_textCurrent) {
        m_text.clear();
        m_zeros.appendText(m_text, m_legs.value);
        m_textCurrent = true;
    }
    return m_text;
}

// Example with repeat 3: the countdown runs 3, 2, 1, so the value moves on the third call and
// runDownRepeat then sets it back to 3.
bool UpdateCounter::moveIfDue() {
    if (m_countdown != 1)
        return true;
    if (!m_stepRead) {
        m_step = requireSignedNumber(m_fields.step, m_names.step);
        m_stepRead = true;
    }
    m_textCurrent = false;
    return m_legs.move(m_step, m_fields.mode);
}

// legEnd is set again because an Inversion turn may have swapped the leg ends.
void UpdateCounter::restart() {
    m_legs.start(m_legs.from);
    m_legs.legEnd = m_to;
    m_countdown = m_repeat;
    m_textCurrent = false;
}

void UpdateCounter::runDownRepeat() {
    if (--m_countdown < 1)
        m_countdown = m_repeat;
}

} // namespace tally
