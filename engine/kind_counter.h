#pragma once

#include "calendar_sequence.h"
#include "counter_formula.h"
#include "counter_modes.h"
#include "counter_tag.h"
#include "date_format.h"
#include "number_text.h"
#include "tag_counter.h"

#include <cstdint>
#include <optional>

namespace tally {

// A date or time counter: its values are `from` moved by 0, 1, 2 ... steps, so it walks the
// count of steps as a number counter walks its values, with the same start line, repeat each
// and end modes. Fields are read when the tag shows its first value.
class CalendarCounter {
public:
    explicit CalendarCounter(const KindTagText &fields);

    bool settle(std::int64_t line);
    bool removed() const { return m_removed; }
    void checkFields() const;
    char *writeValue(char *out) const;
    std::size_t maxValueLength() const { return m_room; }
    std::size_t likelyValueLength() const { return m_room; }
    // How many lines one pass takes: its values times repeat each, after the start line.
    std::int64_t onePass() const;
    // The line after its last value when it does not repeat, its start line and whether it
    // repeats.
    struct Life {
        std::int64_t start = 1;
        std::int64_t values = 1;
        std::int64_t repeatEach = 1;
        CounterEndMode mode = CounterEndMode::NoRepeat;
    };
    Life life() const;

private:
    CalendarSequence read() const;
    bool advance();
    void showStep(std::int64_t step);

    KindTagText m_fields;
    std::size_t m_room = 0;
    std::optional<CalendarSequence> m_reading;
    bool m_active = false;
    bool m_removed = false;
    std::int64_t m_startCountdown = 0;
    std::int64_t m_repeatEach = 1;
    std::int64_t m_repeatCountdown = 1;
    CounterEndMode m_mode = CounterEndMode::NoRepeat;
    std::int64_t m_step = 0;
    int m_walk = 1;
    CalendarSeconds m_value = 0;
};

// A number counter whose text is a formula over its value and the line's number.
class FormulaCounter {
public:
    explicit FormulaCounter(const KindTagText &fields)
        : m_fields(fields), m_counter(fields.counter) {}

    bool settle(std::int64_t line);
    bool removed() const { return m_counter.removed(); }
    void checkFields() const;
    char *writeValue(char *out) const { return writeCounterText(out, m_result, m_format); }
    std::size_t maxValueLength() const { return kMaxCounterTextLength; }
    std::size_t likelyValueLength() const { return m_counter.likelyValueLength(); }
    const KindTagText &fields() const { return m_fields; }

private:
    CounterFormula readFormula() const;

    KindTagText m_fields;
    TagCounter m_counter;
    std::optional<CounterFormula> m_formula;
    CounterFormat m_format;
    std::int64_t m_result = 0;
};

} // namespace tally
