/*
 * Steps counter and list tags through the lines of a run, one settle call per line in order. A tag
 * first counts down to its start line. A counter reads From and its zeros on its first shown line
 * and its other fields on the next. After that it moves on each line, and at its end it stops,
 * restarts from From or turns back, as its mark says. growingValueCount and likelyValueLength work
 * out sizes without running a counter, and checkFields converts fields up front so that a bad one
 * is reported without running any lines.
 */
#include "tag_counter.h"

#include "number_text.h"
#include "tag_fields.h"

#include <algorithm>
#include <limits>

namespace tally {

namespace {

using counter_steps::grown;
using counter_steps::outOfRange;

// Start line and repeat each below 1 act as 1.
std::int64_t atLeastOne(std::int64_t value) {
    return value < 1 ? 1 : value;
}

} // namespace

// Any mark other than '+' or '*' ends the tag after its last value.
CounterEndMode endModeOfMark(char mark) {
    switch (mark) {
    case '+':
        return CounterEndMode::Repeat;
    case '*':
        return CounterEndMode::Inversion;
    default:
        return CounterEndMode::NoRepeat;
    }
}

// Uses the same grown step as advance. From 1 to 100 with factor 3 gives 1, 3, 9, 27, 81; the next
// value, 243, passes 100, so the count is 5. A start at 0 returns nothing at once.
std::optional<std::int64_t> growingValueCount(std::int32_t from, std::int32_t to,
                                              std::int32_t factor) {
    std::int64_t value = from;
    for (std::int64_t count = 1;; ++count) {
        const bool downward = to < value;
        const std::int64_t next = grown(value, downward, factor);
        if (outOfRange(next) || (downward ? next < to : next > to))
            return count;
        if (next == value)
            return std::nullopt;
        value = next;
    }
}

std::size_t TagCounter::likelyValueLength() const {
    constexpr std::size_t kLongestDecimal = 11; // "-2147483648"
    const std::string_view zeros = m_fields.zeros.text;
    std::size_t width = 0;
    // Reads the leading digits of the zeros text as a width; the cap at 100 keeps the sum from
    // overflowing on a long run of digits.
    for (std::size_t i = 0; i < zeros.size() && zeros[i] >= '0' && zeros[i] <= '9' && width < 100;
         ++i)
        width = width * 10 + static_cast<std::size_t>(zeros[i] - '0');
    // A trailing non-digit is a format letter, so the fullest room is taken. For a decimal value,
    // zeros "8" gives max(11, 8) = 11, and zeros "20" gives 20, both capped by maxValueLength.
    const bool decimal = zeros.empty() || (zeros.back() >= '0' && zeros.back() <= '9');
    if (!decimal)
        return maxValueLength();
    return std::min(maxValueLength(), std::max(kLongestDecimal, width));
}

void TagCounter::checkFields() const {
    tagPlainNumber(m_fields, CounterField::StartLine);
    tagNumber(m_fields, CounterField::From);
    tagCounterFormat(m_fields);
    tagNumber(m_fields, CounterField::To);
    // Step is converted as a number only when it is not a growth step; a bad growth step already
    // threw inside tagGrowthFactor.
    if (!tagGrowthFactor(m_fields))
        tagNumber(m_fields, CounterField::Step);
    tagNumber(m_fields, CounterField::Repeat);
}

// A counter's countdown first moves on line 2, so it becomes active on its start line.
bool TagCounter::waitForStart(std::int64_t line) {
    if (line == 1) {
        m_startCountdown = atLeastOne(tagPlainNumber(m_fields, CounterField::StartLine));
        return m_startCountdown == 1;
    }
    // The countdown rests at 1, so any later call keeps answering true.
    if (m_startCountdown >= 2)
        --m_startCountdown;
    return m_startCountdown == 1;
}

void TagCounter::activate() {
    m_from = tagNumber(m_fields, CounterField::From);
    m_format = tagCounterFormat(m_fields);
    m_value = m_from;
    m_active = true;
}

// Runs on the counter's second shown line, so a bad To, Step or Repeat field fails the run only
// from then on. The first leg heads for To, with a full repeat countdown.
void TagCounter::readMovingFields() {
    m_to = tagNumber(m_fields, CounterField::To);
    if (const std::optional<std::int32_t> factor = tagGrowthFactor(m_fields))
        m_factor = *factor;
    else
        m_step = tagNumber(m_fields, CounterField::Step);
    m_repeatEach = static_cast<std::int32_t>(atLeastOne(tagNumber(m_fields, CounterField::Repeat)));
    m_mode = endModeOfMark(m_fields.mark);
    m_legEnd = m_to;
    m_repeatCountdown = m_repeatEach;
    m_movingFieldsRead = true;
}

// Turns an Inversion counter back; false when the new value would leave the 32-bit range.
bool TagCounter::turn() {
    if (m_factor != 0)
        return turnGrowing();
    // The direction comes from From and To, not from the current leg. Example: From 1, To 5, step
    // 1. At 5 the next value, 6, passes To, so the counter turns to 4 with the leg ending at 1. At
    // 1 the next value, 0, passes it, so the counter turns to 2 with the leg ending at 5.
    const bool rising = m_to >= m_from;
    const std::int64_t step = m_step;
    std::int64_t value = 0;
    if (m_phase == Phase::FirstLeg) {
        value = rising ? m_value - step : m_value + step;
        // A rising counter whose step back would reach 0 or below moves up by the step instead:
        // From 1, To 1, step 1 turns to 2.
        if (rising && value <= 0)
            value = m_value + step;
        m_legEnd = m_from;
        m_phase = Phase::SecondLeg;
    } else {
        value = rising ? m_from + step : m_from - step;
        if (!rising && value <= 0)
            value = m_from + step;
        m_legEnd = m_to;
        m_phase = Phase::FirstLeg;
    }
    if (outOfRange(value))
        return false;
    m_value = static_cast<std::int32_t>(value);
    return true;
}

// A growing counter turns back by one step of its own towards the other end.
bool TagCounter::turnGrowing() {
    // From 1, To 100, factor 3: at 81 the next value, 243, passes To, so the counter divides to 27
    // and heads for 1. At 1 it multiplies to 3 and heads for 100 again.
    std::int64_t value = 0;
    if (m_phase == Phase::FirstLeg) {
        value = grown(m_value, m_from < m_value, m_factor);
        m_legEnd = m_from;
        m_phase = Phase::SecondLeg;
    } else {
        value = grown(m_from, m_to < m_from, m_factor);
        m_legEnd = m_to;
        m_phase = Phase::FirstLeg;
    }
    if (outOfRange(value))
        return false;
    m_value = static_cast<std::int32_t>(value);
    return true;
}

// Shows the item at the cursor, then moves the cursor. With NoRepeat the last item is shown, and
// the next call removes the tag. With '*', items a, b, c show as a, b, c, c, b, a, a, b, c...
bool TagList::settle(std::int64_t line) {
    if (m_removed)
        return false;
    if (m_ending) {
        m_removed = true;
        return false;
    }
    if (!m_active) {
        if (!waitForStart(line))
            return false;
        readItems();
        m_active = true;
    }
    m_shown = m_cursor;
    if (m_cursor + 1 < m_items.size()) {
        ++m_cursor;
        return true;
    }
    switch (endModeOfMark(m_fields.mark)) {
    case CounterEndMode::NoRepeat:
        m_ending = true;
        break;
    case CounterEndMode::Repeat:
        m_cursor = 0;
        break;
    case CounterEndMode::Inversion:
        std::reverse(m_items.begin(), m_items.end());
        // The item just shown now comes first and is shown once more.
        m_shown = 0;
        m_cursor = 0;
        break;
    }
    return true;
}

// A list's countdown moves from line 1 and it shows its first item on the line after the
// countdown reaches 1, so both kinds of tag start on their start line.
bool TagList::waitForStart(std::int64_t line) {
    if (line == 1) {
        m_startCountdown = atLeastOne(listStartLine(m_fields));
        if (m_startCountdown == 1)
            return true;
    }
    if (m_startCountdown >= 2) {
        --m_startCountdown;
        return false;
    }
    return m_startCountdown == 1;
}

void TagList::checkFields() const {
    listStartLine(m_fields);
    listItems(m_fields);
}

void TagList::readItems() {
    m_items = listItems(m_fields);
}

} // namespace tally
