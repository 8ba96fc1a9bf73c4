#pragma once

#include "calendar_names.h"
#include "counter_modes.h"
#include "counter_tag.h"
#include "number_text.h"
#include "running_counter_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

CounterEndMode endModeOfMark(char mark);

// How many values a growing counter shows from `from` until its next one would pass `to`;
// nothing when it comes to a value it cannot leave (0, or a division down to the same value).
std::optional<std::int64_t> growingValueCount(std::int32_t from, std::int32_t to,
                                              std::int32_t factor);

// The number a counter tag shows line by line. Fields are converted when first needed, so a
// bad field fails the run only on the line that uses it.
class TagCounter {
public:
    explicit TagCounter(const CounterTagText &fields) : m_fields(fields) {}

    // Settles the value for line `line` (1-based, called for every line in order); true when
    // the tag shows a value on it.
    bool settle(std::int64_t line);
    bool removed() const { return m_removed; }
    // Converts every field the counter could read, as its lines would.
    void checkFields() const;
    // Writes the value; `out` has room for maxValueLength() characters.
    char *writeValue(char *out) const { return m_text.write(out, m_value, m_format); }
    std::size_t maxValueLength() const {
        return std::max(counterTextRoom(m_fields.zeros.text), RunningCounterText::kRoom);
    }
    // The value shown on the latest line.
    std::int32_t value() const { return m_value; }
    // About the longest value it shows: a decimal value is at most a 32-bit number with its
    // sign, unless its zeros ask for more; a result's room is made from it.
    std::size_t likelyValueLength() const;

private:
    enum class Phase { FirstLeg, SecondLeg };

    bool waitForStart(std::int64_t line);
    void activate();
    void readMovingFields();
    bool advance();
    bool turn();
    bool turnGrowing();

    CounterTagText m_fields;
    bool m_active = false;
    bool m_removed = false;
    bool m_movingFieldsRead = false;
    std::int64_t m_startCountdown = 0;
    std::int32_t m_from = 0;
    std::int32_t m_to = 0;
    std::int32_t m_step = 0;
    // A growing counter multiplies by its factor instead of adding its step; 0 when it adds.
    std::int32_t m_factor = 0;
    std::int32_t m_repeatEach = 1;
    CounterFormat m_format;
    CounterEndMode m_mode = CounterEndMode::NoRepeat;
    std::int32_t m_value = 0;
    std::int32_t m_legEnd = 0;
    Phase m_phase = Phase::FirstLeg;
    std::int64_t m_repeatCountdown = 1;
    // Only a cache of the value's text, so writing it stays a const act.
    mutable RunningCounterText m_text;
};

namespace counter_steps {

inline bool outOfRange(std::int64_t value) {
    return value < std::numeric_limits<std::int32_t>::min() ||
           value > std::numeric_limits<std::int32_t>::max();
}

// One growing step from `value` up or down: a positive value grows up by multiplying, a
// negative one by dividing towards 0, and the other way round downwards; 0 stays 0.
inline std::int64_t grown(std::int64_t value, bool downward, std::int64_t factor) {
    const bool multiply = (value > 0) != downward;
    return multiply ? value * factor : value / factor;
}

} // namespace counter_steps

// Here, as they run on every line of a run.
inline bool TagCounter::settle(std::int64_t line) {
    if (m_removed)
        return false;
    if (m_active) {
        if (!m_movingFieldsRead)
            readMovingFields();
        return advance();
    }
    if (!waitForStart(line))
        return false;
    activate();
    return true;
}

inline bool TagCounter::advance() {
    const bool downward = m_legEnd < m_value;
    const std::int64_t next = m_factor != 0 ? counter_steps::grown(m_value, downward, m_factor)
                              : downward    ? std::int64_t{m_value} - m_step
                                            : std::int64_t{m_value} + m_step;
    if (m_repeatCountdown != 1) {
        --m_repeatCountdown;
        return true;
    }
    const bool beyondEnd = downward ? next < m_legEnd : next > m_legEnd;
    if (!beyondEnd && !counter_steps::outOfRange(next)) {
        m_value = static_cast<std::int32_t>(next);
        m_repeatCountdown = m_repeatEach;
        return true;
    }
    m_repeatCountdown = m_repeatEach;
    switch (m_mode) {
    case CounterEndMode::Repeat:
        m_value = m_from;
        return true;
    case CounterEndMode::Inversion:
        if (turn())
            return true;
        break;
    case CounterEndMode::NoRepeat:
        break;
    }
    m_removed = true;
    return false;
}

// The items a list tag shows line by line.
class TagList {
public:
    explicit TagList(const ListTagText &fields) : m_fields(fields) {}

    bool settle(std::int64_t line);
    bool removed() const { return m_removed; }
    void checkFields() const;
    std::string_view value() const { return m_items[m_shown]; }
    std::size_t maxValueLength() const {
        return m_fields.named ? namedListItems(m_fields.items.text).size()
                              : m_fields.items.text.size();
    }

private:
    bool waitForStart(std::int64_t line);
    void readItems();

    ListTagText m_fields;
    std::vector<std::string_view> m_items;
    std::size_t m_cursor = 0;
    std::size_t m_shown = 0;
    std::int64_t m_startCountdown = 0;
    bool m_active = false;
    bool m_ending = false;
    bool m_removed = false;
};

} // namespace tally
