#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tally {

// A moment as seconds from 1970-01-01 00:00, on the calendar alone: no time zone, no leap
// seconds, so every day has 86,400 seconds.
using CalendarSeconds = std::int64_t;

// "2026-01-31", "2026-01-31 08:30" or "2026-01-31T08:30:15", years 1 to 9999. `hasTime` tells
// whether a time of day was written.
struct ReadDate {
    CalendarSeconds seconds = 0;
    bool hasTime = false;
};
std::optional<ReadDate> readDate(std::string_view text);

// "08:30" or "08:30:15": seconds from midnight.
std::optional<CalendarSeconds> readClockTime(std::string_view text);

enum class CalendarUnit { Seconds, Days, Workdays, Months };

// A step of a date or time counter: a whole number 1 or more and a unit (d, w, m, y, wd, h,
// min, s); weeks are kept as days, years as months, hours and minutes as seconds.
struct CalendarStep {
    CalendarUnit unit = CalendarUnit::Days;
    std::int64_t amount = 1;
};
std::optional<CalendarStep> readCalendarStep(std::string_view text);

// `origin` moved by `count` steps forwards (direction 1) or backwards (-1), each counted from
// the origin, so that month steps clamp to a month's last day without drifting from the day
// the origin has. Nothing when the result leaves the years 1 to 9999.
std::optional<CalendarSeconds> stepsFrom(CalendarSeconds origin, CalendarStep step,
                                         std::int64_t count, int direction);

// The largest count of steps from `origin` towards `end` that does not pass it.
std::int64_t stepsWithin(CalendarSeconds origin, CalendarSeconds end, CalendarStep step);

} // namespace tally
