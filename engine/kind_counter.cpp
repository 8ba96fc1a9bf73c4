/*
 * Yields the values of date and time tags and of formula tags, one line at a time. CalendarCounter
 * keeps only its tag's split text until it starts. Each line's settle call counts down to its
 * start line, reads the CalendarSequence once and then steps through it per the tag's end mode.
 * FormulaCounter settles the counter it wraps and evaluates its formula on every line that counter
 * shows a value. life and onePass read the same fields without running, for counts made ahead of a
 * run.
 */
#include "kind_counter.h"

#include "tag_fields.h"

#include <algorithm>

namespace tally {

namespace {

// A start line or repeat below 1 counts as 1, so 0 or -3 means from the first line, one line per
// value.
std::int64_t atLeastOne(std::int64_t value) {
    return value < 1 ? 1 : value;
}

} // namespace

// The room a value takes is known before the fields are read: the longest of the format, or
// of the longest default one.
CalendarCounter::CalendarCounter(const KindTagText &fields) : m_fields(fields) {
    std::string_view format = fields.counter.zeros.text;
    // A zeros text of three bytes or fewer is not measured as a format; the default format's
    // length is used instead.
    if (format.size() <= 3)
        format = "ru:yyyy-MM-dd HH:mm:ss";
    // An unclosed quote leaves m_room as it was.
    if (const std::optional<DateFormat> read = DateFormat::read(format))
        m_room = read->maxLength();
}

CalendarSequence CalendarCounter::read() const {
    // Every field is read at once, so a missing delimiter is the first thing to tell.
    const CounterTagText &counter = m_fields.counter;
    // The gap is reported before any field is converted.
    if (counter.gap)
        throwTagGap(counter);
    return CalendarSequence(m_fields.kind == TagKind::Time ? CalendarSequence::Kind::Time
                                                           : CalendarSequence::Kind::Date,
                            counter.from.text, counter.to.text, counter.step.text,
                            counter.zeros.text, m_fields.place);
}

void CalendarCounter::checkFields() const {
    tagPlainNumber(m_fields.counter, CounterField::StartLine);
    read();
    tagNumber(m_fields.counter, CounterField::Repeat);
}

bool CalendarCounter::settle(std::int64_t line) {
    if (m_removed)
        return false;
    if (m_active)
        return advance();
    if (line == 1)
        m_startCountdown = atLeastOne(tagPlainNumber(m_fields.counter, CounterField::StartLine));
    else if (m_startCountdown >= 2)
        --m_startCountdown;
    if (m_startCountdown != 1)
        return false;
    // The sequence is read once, on the start line; later lines reuse m_reading.
    m_reading = read();
    m_repeatEach = atLeastOne(tagNumber(m_fields.counter, CounterField::Repeat));
    m_repeatCountdown = m_repeatEach;
    m_mode = endModeOfMark(m_fields.counter.mark);
    m_active = true;
    showStep(0);
    return true;
}

void CalendarCounter::showStep(std::int64_t step) {
    m_step = step;
    m_value = m_reading->valueAt(step);
}

bool CalendarCounter::advance() {
    // With repeat 3 the countdown goes 3, 2, 1, so each value stands on three lines before the
    // step moves.
    if (m_repeatCountdown != 1) {
        --m_repeatCountdown;
        return true;
    }
    m_repeatCountdown = m_repeatEach;
    const std::int64_t last = m_reading->lastStep();
    const std::int64_t next = m_step + m_walk;
    if (next >= 0 && next <= last) {
        showStep(next);
        return true;
    }
    switch (m_mode) {
    case CounterEndMode::Repeat:
        m_walk = 1;
        showStep(0);
        return true;
    case CounterEndMode::Inversion:
        // Each end value stands once per turn.
        m_walk = -m_walk;
        // With last 2 and walking up from 2, the next step 3 is out of range, so the walk turns
        // and step 1 is shown. The clamp keeps a one-value sequence at step 0.
        showStep(std::clamp<std::int64_t>(m_step + m_walk, 0, last));
        return true;
    case CounterEndMode::NoRepeat:
        break;
    }
    // From now on settle returns false at its first check.
    m_removed = true;
    return false;
}

char *CalendarCounter::writeValue(char *out) const {
    return m_reading->format().write(out, m_value);
}

// Built fresh from the fields, so it can be asked before or without a run.
CalendarCounter::Life CalendarCounter::life() const {
    Life life;
    life.start = atLeastOne(tagPlainNumber(m_fields.counter, CounterField::StartLine));
    life.values = read().lastStep() + 1;
    life.repeatEach = atLeastOne(tagNumber(m_fields.counter, CounterField::Repeat));
    life.mode = endModeOfMark(m_fields.counter.mark);
    return life;
}

std::int64_t CalendarCounter::onePass() const {
    const Life pass = life();
    // With start 3, four values and repeat 2: 4 × 2 + 2 = 10 lines to the end of one pass.
    return pass.values * pass.repeatEach + (pass.start - 1);
}

CounterFormula FormulaCounter::readFormula() const {
    const TagField &field = m_fields.formula;
    if (!field.found)
        throw FieldError(FieldId::Formula, "", FieldProblem::Missing, field.lookedFor,
                         m_fields.place);
    try {
        return CounterFormula(field.text);
    } catch (const CounterFormula::Refusal &refusal) {
        // The refusal's position counts from 0; the message counts characters from 1.
        throw FieldError::badValue(FieldId::Formula, std::string(field.text),
                                   refusal.reason + " (character " +
                                       std::to_string(refusal.position + 1) + ")",
                                   m_fields.place);
    }
}

void FormulaCounter::checkFields() const {
    m_counter.checkFields();
    readFormula();
}

bool FormulaCounter::settle(std::int64_t line) {
    if (!m_counter.settle(line))
        return false;
    // The formula is parsed and the format taken only on the first line that shows a value.
    if (!m_formula) {
        m_formula.emplace(readFormula());
        m_format = tagCounterFormat(m_fields.counter);
    }
    try {
        // A refusal here names the line and the counter's value, since the formula read fine.
        m_result = m_formula->evaluate(m_counter.value(), line);
    } catch (const CounterFormula::Refusal &refusal) {
        throw FieldError::badValue(FieldId::Formula, std::string(m_fields.formula.text),
                                   refusal.reason + " on line " + std::to_string(line) +
                                       " (v = " + std::to_string(m_counter.value()) + ")",
                                   m_fields.place);
    }
    return true;
}

} // namespace tally
