/*
 * Reads a date pattern made of letter runs such as dd, MMM, yyyy and HH, quoted text and AP into a
 * list of parts, then writes a count of seconds as that date and time. read picks English or
 * Russian names from a "ru:" or "en:" prefix, merges literal text into single parts, and adds up
 * the most bytes each part can produce into m_maxLength. write splits the seconds into a civil day
 * counted from the system clock's epoch and a time of day. It then emits each part in order
 * through a raw char pointer, without a bounds check or a terminator.
 */
#include "date_format.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace tally {

namespace {

using namespace std::chrono;

// Taking value / 10 % 10 always writes exactly two digits: 7 gives "07" and 123 gives "23".
char *twoDigits(char *out, unsigned value) {
    *out++ = static_cast<char>('0' + value / 10 % 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

// One digit below 10 and two otherwise, so the unpadded forms also need at most two bytes.
char *number(char *out, unsigned value) {
    if (value >= 10)
        return twoDigits(out, value);
    *out++ = static_cast<char>('0' + value);
    return out;
}

char *copy(char *out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

template <std::size_t N> std::size_t longest(const std::array<std::string, N> &names) {
    std::size_t length = 0;
    for (const std::string &name : names)
        length = std::max(length, name.size());
    return length;
}

// Counts the run of the character at `at`; the caller keeps `at` inside the text, so the run is at
// least 1.
std::size_t runLength(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && text[end] == text[at])
        ++end;
    return end - at;
}

} // namespace

void DateFormat::add(Piece piece) {
    m_parts.push_back({piece, {}});
}

void DateFormat::addText(std::string_view text) {
    // Adjacent literal text is appended to the last text part instead of starting a new one.
    if (m_parts.empty() || m_parts.back().piece != Piece::Text)
        m_parts.push_back({Piece::Text, {}});
    m_parts.back().text += text;
}

std::optional<DateFormat> DateFormat::read(std::string_view text) {
    DateFormat format;
    NameLanguage language = NameLanguage::English;
    // The prefix is recognised only in lower case and with its ":"; without it the names are
    // English.
    if (text.substr(0, 3) == "ru:" || text.substr(0, 3) == "en:") {
        language = text[0] == 'r' ? NameLanguage::Russian : NameLanguage::English;
        text.remove_prefix(3);
    }
    format.m_names = &calendarNames(language);
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        std::size_t run = runLength(text, at);
        if (c == '\'') {
            // Two quotes in a row give one literal quote and use just those two; a longer run
            // starts again after them.
            if (run >= 2) { // '' is one quote
                format.addText("'");
                at += 2;
                continue;
            }
            // A lone quote opens literal text up to the next quote, and a quote left unclosed
            // makes the whole pattern unreadable.
            const std::size_t close = text.find('\'', at + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            format.addText(text.substr(at + 1, close - at - 1));
            at = close + 1;
            continue;
        }
        // "AP" and "ap" are tested before the switch, so an "A" or "a" not followed by its
        // matching letter falls to the literal default.
        if ((c == 'A' || c == 'a') && at + 1 < text.size() &&
            text[at + 1] == (c == 'A' ? 'P' : 'p')) {
            format.add(c == 'A' ? Piece::AmPm : Piece::AmPmLower);
            at += 2;
            continue;
        }
        switch (c) {
        case 'd':
        case 'M': {
            // Runs longer than four split: "ddddd" gives a full weekday followed by a day number.
            run = std::min<std::size_t>(run, 4);
            const Piece day[] = {Piece::Day, Piece::Day2, Piece::WeekdayShort, Piece::Weekday};
            const Piece month[] = {Piece::Month, Piece::Month2, Piece::MonthShort,
                                   Piece::MonthName};
            format.add(c == 'd' ? day[run - 1] : month[run - 1]);
            // A day number anywhere in the pattern, before or after the month, switches every
            // month name to the forms used after a day.
            if (c == 'd' && run <= 2)
                format.m_afterDay = true;
            break;
        }
        case 'y':
            // Four or more y take four and two or three take two, leaving the rest, so "yyy" gives
            // a two-digit year and then a literal "y"; a single y is literal.
            run = run >= 4 ? 4 : run >= 2 ? 2 : 1;
            if (run == 1)
                format.addText("y");
            else
                format.add(run == 4 ? Piece::Year4 : Piece::Year2);
            break;
        case 'H':
        case 'h':
        case 'm':
        case 's': {
            // Lower-case m is minutes; the month is upper-case M, handled above.
            run = std::min<std::size_t>(run, 2);
            const bool two = run == 2;
            format.add(c == 'H'   ? (two ? Piece::Hour2 : Piece::Hour)
                       : c == 'h' ? (two ? Piece::Hour12Of2 : Piece::Hour12)
                       : c == 'm' ? (two ? Piece::Minute2 : Piece::Minute)
                                  : (two ? Piece::Second2 : Piece::Second));
            break;
        }
        default:
            // Every other character is copied as it stands, one byte at a time.
            run = 1;
            format.addText(text.substr(at, 1));
            break;
        }
        at += run;
    }
    const CalendarNames &names = *format.m_names;
    for (const Part &part : format.m_parts) {
        switch (part.piece) {
        case Piece::Text:
            format.m_maxLength += part.text.size();
            break;
        case Piece::WeekdayShort:
            format.m_maxLength += longest(names.weekdaysShort);
            break;
        case Piece::Weekday:
            format.m_maxLength += longest(names.weekdays);
            break;
        case Piece::MonthShort:
            format.m_maxLength +=
                std::max(longest(names.monthsShort), longest(names.monthsAfterDayShort));
            break;
        case Piece::MonthName:
            format.m_maxLength += std::max(longest(names.months), longest(names.monthsAfterDay));
            break;
        case Piece::AmPm:
        case Piece::AmPmLower:
            format.m_maxLength += longest(names.amPm);
            break;
        default:
            // Each number piece writes at most four bytes (Year4), the others two.
            format.m_maxLength += 4;
            break;
        }
    }
    return format;
}

char *DateFormat::write(char *out, CalendarSeconds seconds) const {
    // Floor division, so times before the epoch land on the earlier day: -1 gives day -1 and a
    // time of 86399, that is 23:59:59.
    const std::int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    const sys_days day{std::chrono::days{days}};
    const year_month_day date{day};
    const CalendarSeconds time = seconds - days * 86400;
    const unsigned hour = static_cast<unsigned>(time / 3600);
    const unsigned minute = static_cast<unsigned>(time / 60 % 60);
    const unsigned second = static_cast<unsigned>(time % 60);
    const unsigned monthIndex = static_cast<unsigned>(date.month()) - 1;
    // Midnight and noon show as 12 on the 12-hour clock; 13 shows as 1.
    const unsigned hour12 = hour % 12 == 0 ? 12 : hour % 12;
    for (const Part &part : m_parts) {
        switch (part.piece) {
        case Piece::Text:
            out = copy(out, part.text);
            break;
        case Piece::Day:
            out = number(out, static_cast<unsigned>(date.day()));
            break;
        case Piece::Day2:
            out = twoDigits(out, static_cast<unsigned>(date.day()));
            break;
        case Piece::WeekdayShort:
            // iso_encoding runs from 1 for Monday to 7 for Sunday, so the name lists start with
            // Monday.
            out = copy(out, m_names->weekdaysShort[weekday{day}.iso_encoding() - 1]);
            break;
        case Piece::Weekday:
            out = copy(out, m_names->weekdays[weekday{day}.iso_encoding() - 1]);
            break;
        case Piece::Month:
            out = number(out, monthIndex + 1);
            break;
        case Piece::Month2:
            out = twoDigits(out, monthIndex + 1);
            break;
        case Piece::MonthShort:
            out = copy(out, m_afterDay ? m_names->monthsAfterDayShort[monthIndex]
                                       : m_names->monthsShort[monthIndex]);
            break;
        case Piece::MonthName:
            out = copy(out, m_afterDay ? m_names->monthsAfterDay[monthIndex]
                                       : m_names->months[monthIndex]);
            break;
        case Piece::Year2:
            // Year2 is the year modulo 100.
            out = twoDigits(out, static_cast<unsigned>(static_cast<int>(date.year())) % 100);
            break;
        case Piece::Year4: {
            const unsigned year = static_cast<unsigned>(static_cast<int>(date.year()));
            // Written as two pairs, so the year always takes exactly four digits.
            out = twoDigits(out, year / 100);
            out = twoDigits(out, year % 100);
            break;
        }
        case Piece::Hour:
            out = number(out, hour);
            break;
        case Piece::Hour2:
            out = twoDigits(out, hour);
            break;
        case Piece::Hour12:
            out = number(out, hour12);
            break;
        case Piece::Hour12Of2:
            out = twoDigits(out, hour12);
            break;
        case Piece::Minute:
            out = number(out, minute);
            break;
        case Piece::Minute2:
            out = twoDigits(out, minute);
            break;
        case Piece::Second:
            out = number(out, second);
            break;
        case Piece::Second2:
            out = twoDigits(out, second);
            break;
        case Piece::AmPm:
            // The first name is used before noon and the second from noon on.
            out = copy(out, m_names->amPm[hour < 12 ? 0 : 1]);
            break;
        case Piece::AmPmLower: {
            char *const begin = out;
            out = copy(out, m_names->amPm[hour < 12 ? 0 : 1]);
            for (char *c = begin; c != out; ++c) {
                // Only ASCII capitals are lowered, so bytes of other scripts pass through
                // unchanged.
                if (*c >= 'A' && *c <= 'Z')
                    *c = static_cast<char>(*c - 'A' + 'a');
            }
            break;
        }
        }
    }
    return out;
}

} // namespace tally
