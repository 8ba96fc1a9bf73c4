#pragma once

#include "calendar_names.h"
#include "calendar_step.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

// How a date or time counter writes its value, read from a format such as "dd.MM.yyyy" or
// "ru:d MMMM, dddd": d dd ddd dddd, M MM MMM MMMM, yy yyyy, H HH h hh, m mm, s ss, AP ap;
// 'quoted text' as written, any other character as it is; a leading "ru:" or "en:" for the
// names' language.
class DateFormat {
public:
    // Nothing when a quote is not closed.
    static std::optional<DateFormat> read(std::string_view text);

    // Writes `seconds` to `out`, which has room for maxLength() bytes; returns the end.
    char *write(char *out, CalendarSeconds seconds) const;
    std::size_t maxLength() const { return m_maxLength; }

private:
    enum class Piece : unsigned char {
        Text,
        Day,
        Day2,
        WeekdayShort,
        Weekday,
        Month,
        Month2,
        MonthShort,
        MonthName,
        Year2,
        Year4,
        Hour,
        Hour2,
        Hour12,
        Hour12Of2,
        Minute,
        Minute2,
        Second,
        Second2,
        AmPm,
        AmPmLower,
    };
    struct Part {
        Piece piece;
        std::string text; // for Text
    };

    void add(Piece piece);
    void addText(std::string_view text);

    std::vector<Part> m_parts;
    const CalendarNames *m_names = nullptr;
    bool m_afterDay = false;
    std::size_t m_maxLength = 0;
};

} // namespace tally
