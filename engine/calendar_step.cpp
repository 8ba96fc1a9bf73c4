/*
 * Reads dates, clock times and steps, and moves a moment by a number of steps on a calendar
 * without time zones, using std::chrono calendar types. A moment is split into a day and the
 * seconds into that day. Units of days, workdays and months move the day and keep the time of day.
 * Every result must stay within the years 1 to 9999. stepsWithin finds the last step count that
 * does not pass an end by searching over stepsFrom.
 */
#include "calendar_step.h"

#include <chrono>

namespace tally {

namespace {

using namespace std::chrono;

constexpr CalendarSeconds kDay = 86400;
// 0001-01-01 and 10000-01-01, the bounds of the years a counter may reach.
constexpr CalendarSeconds kFirstDay = -719162 * kDay;
constexpr CalendarSeconds kPastLastDay = 2932897 * kDay;

// Takes exactly `count` decimal digits, with no sign; text too short fails.
bool digitsAt(std::string_view text, std::size_t at, std::size_t count, int &value) {
    if (at + count > text.size())
        return false;
    value = 0;
    for (std::size_t k = at; k < at + count; ++k) {
        if (text[k] < '0' || text[k] > '9')
            return false;
        value = value * 10 + (text[k] - '0');
    }
    return true;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    // Rounds towards negative infinity: floorDiv(-1, 86400) is -1, so split(-1) gives 1969-12-31
    // with 86399 seconds into the day.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days from 1970-01-01, and the seconds into the day.
struct DayAndTime {
    sys_days day;
    CalendarSeconds time;
};

DayAndTime split(CalendarSeconds seconds) {
    const std::int64_t days = floorDiv(seconds, kDay);
    return {sys_days{std::chrono::days{days}}, seconds - days * kDay};
}

CalendarSeconds join(sys_days day, CalendarSeconds time) {
    return static_cast<CalendarSeconds>(day.time_since_epoch().count()) * kDay + time;
}

// Monday to Friday.
bool isWorkday(sys_days day) {
    // ISO encoding numbers Monday 1 through Sunday 7.
    const unsigned weekday = std::chrono::weekday{day}.iso_encoding();
    return weekday <= 5;
}

sys_days addWorkdays(sys_days day, std::int64_t count, int direction) {
    // Every 5 workdays are one full week of 7 days. Seven workdays from a Wednesday move one week,
    // to the next Wednesday, then walk 2 more workdays, skipping any weekend, to Friday.
    day += std::chrono::days{7 * (count / 5) * direction};
    for (std::int64_t rest = count % 5; rest > 0;) {
        day += std::chrono::days{direction};
        if (isWorkday(day))
            --rest;
    }
    return day;
}

sys_days addMonths(sys_days day, std::int64_t count) {
    const year_month_day date{day};
    // The month index counts from year 0: 2026-01-31 plus 1 gives 2026 * 12 + 1, which is 2026-02.
    // Its last day, 28, is below 31, so the result is 2026-02-28. floorDiv keeps negative indices
    // in the right year.
    const std::int64_t monthIndex = static_cast<std::int64_t>(static_cast<int>(date.year())) * 12 +
                                    static_cast<unsigned>(date.month()) - 1 + count;
    const year_month target{
        year{static_cast<int>(floorDiv(monthIndex, 12))},
        month{static_cast<unsigned>(monthIndex - floorDiv(monthIndex, 12) * 12) + 1}};
    const year_month_day_last last{target / std::chrono::last};
    return date.day() > last.day() ? sys_days{last} : sys_days{target / date.day()};
}

bool withinYears(CalendarSeconds seconds) {
    return seconds >= kFirstDay && seconds < kPastLastDay;
}

} // namespace

std::optional<ReadDate> readDate(std::string_view text) {
    int y = 0, m = 0, d = 0;
    // `||` stops early, so text[4] and text[7] are read only after the size is known to be at
    // least 10.
    if (!digitsAt(text, 0, 4, y) || text.size() < 10 || text[4] != '-' || text[7] != '-' ||
        !digitsAt(text, 5, 2, m) || !digitsAt(text, 8, 2, d))
        return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)},
                              day{static_cast<unsigned>(d)}};
    // Year 0 is refused, and ok() refuses days a month lacks, such as 2026-02-30.
    if (y < 1 || !date.ok())
        return std::nullopt;
    ReadDate read{join(sys_days{date}, 0), false};
    if (text.size() == 10)
        return read;
    // After the date only a space or a T may follow, then exactly a clock time.
    if (text[10] != ' ' && text[10] != 'T')
        return std::nullopt;
    const std::optional<CalendarSeconds> time = readClockTime(text.substr(11));
    if (!time)
        return std::nullopt;
    read.seconds += *time;
    read.hasTime = true;
    return read;
}

std::optional<CalendarSeconds> readClockTime(std::string_view text) {
    int h = 0, m = 0, s = 0;
    // Only the lengths 5 and 8 are accepted, so "8:30" and "08:30:1" fail.
    if ((text.size() != 5 && text.size() != 8) || !digitsAt(text, 0, 2, h) || text[2] != ':' ||
        !digitsAt(text, 3, 2, m))
        return std::nullopt;
    if (text.size() == 8 && (text[5] != ':' || !digitsAt(text, 6, 2, s)))
        return std::nullopt;
    if (h > 23 || m > 59 || s > 59)
        return std::nullopt;
    return CalendarSeconds{h} * 3600 + m * 60 + s;
}

std::optional<CalendarStep> readCalendarStep(std::string_view text) {
    std::size_t digits = 0;
    std::int64_t amount = 0;
    for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
        amount = amount * 10 + (text[digits] - '0');
        // The cap stops overflow while reading digits, and keeps amount * 3600 within 64 bits.
        if (amount > 1'000'000'000)
            return std::nullopt;
    }
    const std::string_view unit = text.substr(digits);
    // A unit with no number, or "0d", is refused.
    if (digits == 0 || amount < 1)
        return std::nullopt;
    if (unit == "s")
        return CalendarStep{CalendarUnit::Seconds, amount};
    if (unit == "min")
        return CalendarStep{CalendarUnit::Seconds, amount * 60};
    if (unit == "h")
        return CalendarStep{CalendarUnit::Seconds, amount * 3600};
    if (unit == "d")
        return CalendarStep{CalendarUnit::Days, amount};
    if (unit == "w")
        return CalendarStep{CalendarUnit::Days, amount * 7};
    if (unit == "wd")
        return CalendarStep{CalendarUnit::Workdays, amount};
    if (unit == "m")
        return CalendarStep{CalendarUnit::Months, amount};
    if (unit == "y")
        return CalendarStep{CalendarUnit::Months, amount * 12};
    return std::nullopt;
}

std::optional<CalendarSeconds> stepsFrom(CalendarSeconds origin, CalendarStep step,
                                         std::int64_t count, int direction) {
    // Any count past this leaves the years 1 to 9999 whatever the unit.
    constexpr std::int64_t kFarthest = kPastLastDay - kFirstDay;
    // Each unit moves at least a second per step, so more steps than there are seconds in the
    // whole range must leave it. The test also keeps count * step.amount from overflowing.
    if (count > kFarthest / step.amount)
        return std::nullopt;
    const std::int64_t amount = count * step.amount;
    const DayAndTime start = split(origin);
    CalendarSeconds moved = 0;
    switch (step.unit) {
    case CalendarUnit::Seconds:
        moved = origin + amount * direction;
        break;
    case CalendarUnit::Days:
        // Keeps amount * kDay from overflowing; the years check below catches the rest.
        if (amount > kFarthest / kDay)
            return std::nullopt;
        moved = origin + amount * kDay * direction;
        break;
    case CalendarUnit::Workdays:
        if (amount > kFarthest / kDay)
            return std::nullopt;
        moved = join(addWorkdays(start.day, amount, direction), start.time);
        break;
    case CalendarUnit::Months:
        // 120000 months span more than the whole range.
        if (amount > 12 * 10000)
            return std::nullopt;
        // Counted from the origin each time: from 2026-01-31, one month gives 2026-02-28 and two
        // give 2026-03-31, not 03-28.
        moved = join(addMonths(start.day, amount * direction), start.time);
        break;
    }
    if (!withinYears(moved))
        return std::nullopt;
    return moved;
}

std::int64_t stepsWithin(CalendarSeconds origin, CalendarSeconds end, CalendarStep step) {
    const int direction = end >= origin ? 1 : -1;
    const auto within = [&](std::int64_t count) {
        const std::optional<CalendarSeconds> moved = stepsFrom(origin, step, count, direction);
        return moved && (direction > 0 ? *moved <= end : *moved >= end);
    };
    // The values only move one way, so the last one within is found by halving.
    std::int64_t low = 0;
    std::int64_t high = 1;
    // The count doubles until a step leaves `end` or the years. From Jan 1 to Jan 10 in 3-day
    // steps, counts 1 and 2 fit and 4 (Jan 13) does not. Halving then tries 3 (Jan 10), which
    // fits, so the result is 3.
    while (within(high))
        high *= 2;
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (within(middle) ? low : high) = middle;
    }
    return low;
}

} // namespace tally
