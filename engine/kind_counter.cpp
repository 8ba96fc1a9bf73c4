#include "kind_counter.h"

#include "tag_fields.h"

#include <algorithm>

namespace tally {

namespace {

constexpr CalendarSeconds kDay = 86400;

std::int64_t atLeastOne(std::int64_t value) {
    return value < 1 ? 1 : value;
}

FieldError refused(const KindTagText &fields, const char *field, const TagField &text,
                   std::string reason) {
    return FieldError::badValue(field, std::string(text.text), std::move(reason), fields.place);
}

// A field's text, or the error of the delimiter it lacks.
const TagField &present(const KindTagText &fields, CounterField which, const TagField &field) {
    if (!field.found || (fields.counter.gap && fields.counter.gap->order <= static_cast<int>(which) + 1))
        tagNumber(fields.counter, which); // throws the missing delimiter's error
    return field;
}

CalendarSeconds readPoint(const KindTagText &fields, CounterField which, const char *name,
                          bool &hasTime, bool &hasSeconds) {
    const TagField &field =
        present(fields, which, which == CounterField::From ? fields.counter.from : fields.counter.to);
    if (fields.kind == TagKind::Time) {
        const std::optional<CalendarSeconds> time = readClockTime(field.text);
        if (!time)
            throw refused(fields, name, field, "not a time written 08:30 or 08:30:15");
        hasSeconds = hasSeconds || field.text.size() > 5;
        return *time;
    }
    const std::optional<ReadDate> date = readDate(field.text);
    if (!date)
        throw refused(fields, name, field,
                      "not a date written 2026-01-31 or 2026-01-31 08:30, years 1 to 9999");
    hasTime = hasTime || date->hasTime;
    hasSeconds = hasSeconds || field.text.size() > 16;
    return date->seconds;
}

} // namespace

// The room a value takes is known before the fields are read: the longest of the format, or
// of the longest default one.
CalendarCounter::CalendarCounter(const KindTagText &fields) : m_fields(fields) {
    std::string_view format = fields.counter.zeros.text;
    if (format.size() <= 3)
        format = "ru:yyyy-MM-dd HH:mm:ss";
    if (const std::optional<DateFormat> read = DateFormat::read(format))
        m_room = read->maxLength();
}

CalendarCounter::Reading CalendarCounter::read() const {
    Reading reading;
    bool hasTime = false;
    bool hasSeconds = false;
    reading.origin = readPoint(m_fields, CounterField::From, "from", hasTime, hasSeconds);
    CalendarSeconds end = readPoint(m_fields, CounterField::To, "to", hasTime, hasSeconds);
    const TagField &stepText = present(m_fields, CounterField::Step, m_fields.counter.step);
    const std::optional<CalendarStep> step = readCalendarStep(stepText.text);
    if (!step)
        throw refused(m_fields, "step", stepText,
                      "not a whole number 1 or more and a unit: d, w, m, y, wd, h, min or s");
    reading.step = *step;
    if (m_fields.kind == TagKind::Time) {
        if (step->unit != CalendarUnit::Seconds)
            throw refused(m_fields, "step", stepText, "a time steps in h, min or s");
        // The clock runs on across midnight.
        if (end < reading.origin)
            end += kDay;
    }
    hasTime = hasTime || step->unit == CalendarUnit::Seconds;
    hasSeconds = hasSeconds || (step->unit == CalendarUnit::Seconds && step->amount % 60 != 0);
    reading.direction = end >= reading.origin ? 1 : -1;
    reading.lastStep = stepsWithin(reading.origin, end, reading.step);
    if (step->unit == CalendarUnit::Seconds || step->unit == CalendarUnit::Days)
        reading.fixedSeconds =
            reading.direction * step->amount * (step->unit == CalendarUnit::Days ? kDay : 1);
    const TagField &formatText = present(m_fields, CounterField::Zeros, m_fields.counter.zeros);
    std::string_view format = formatText.text;
    const bool named = format.substr(0, 3) == "ru:" || format.substr(0, 3) == "en:";
    std::string written;
    if (format.size() == (named ? 3u : 0u)) {
        written = std::string(format);
        if (m_fields.kind == TagKind::Date)
            written += hasTime ? "yyyy-MM-dd HH:mm" : "yyyy-MM-dd";
        else
            written += "HH:mm";
        if (hasTime && hasSeconds)
            written += ":ss";
        format = written;
    }
    const std::optional<DateFormat> dateFormat = DateFormat::read(format);
    if (!dateFormat)
        throw refused(m_fields, "format", formatText, "a quote ' is not closed");
    reading.format = *dateFormat;
    return reading;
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
    // Every step up to the last lies within the years, so a fixed step needs no checks.
    if (m_reading->fixedSeconds != 0)
        m_value = m_reading->origin + step * m_reading->fixedSeconds;
    else
        m_value = *stepsFrom(m_reading->origin, m_reading->step, step, m_reading->direction);
}

bool CalendarCounter::advance() {
    if (m_repeatCountdown != 1) {
        --m_repeatCountdown;
        return true;
    }
    m_repeatCountdown = m_repeatEach;
    const std::int64_t last = m_reading->lastStep;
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
        showStep(std::clamp<std::int64_t>(m_step + m_walk, 0, last));
        return true;
    case CounterEndMode::NoRepeat:
        break;
    }
    m_removed = true;
    return false;
}

char *CalendarCounter::writeValue(char *out) const {
    return m_reading->format.write(out, m_value);
}

CalendarCounter::Life CalendarCounter::life() const {
    Life life;
    life.start = atLeastOne(tagPlainNumber(m_fields.counter, CounterField::StartLine));
    life.values = read().lastStep + 1;
    life.repeatEach = atLeastOne(tagNumber(m_fields.counter, CounterField::Repeat));
    life.mode = endModeOfMark(m_fields.counter.mark);
    return life;
}

std::int64_t CalendarCounter::onePass() const {
    const Life pass = life();
    return pass.values * pass.repeatEach + (pass.start - 1);
}

CounterFormula FormulaCounter::readFormula() const {
    const TagField &field = m_fields.formula;
    if (!field.found)
        throw FieldError("formula", "", FieldProblem::Missing, field.lookedFor, m_fields.place);
    try {
        return CounterFormula(field.text);
    } catch (const CounterFormula::Refusal &refusal) {
        throw FieldError::badValue("formula", std::string(field.text),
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
    if (!m_formula) {
        m_formula.emplace(readFormula());
        m_format = tagCounterFormat(m_fields.counter);
    }
    try {
        m_result = m_formula->evaluate(m_counter.value(), line);
    } catch (const CounterFormula::Refusal &refusal) {
        throw FieldError::badValue("formula", std::string(m_fields.formula.text),
                                   refusal.reason + " on line " + std::to_string(line) +
                                       " (v = " + std::to_string(m_counter.value()) + ")",
                                   m_fields.place);
    }
    return true;
}

} // namespace tally
