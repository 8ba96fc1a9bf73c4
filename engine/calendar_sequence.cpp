/*
 * Builds a date or time counter from the texts of its fields. readPoint parses `from` and `to` and
 * records in Given whether a time of day, and seconds, were written. The constructor then parses
 * the step, works out the direction, the last step within `to`, and a fixed stride where every
 * step has the same length. Last it reads the format, falling back to a default fitted to what was
 * given. append writes the value at a count of steps through that DateFormat.
 */
#include "calendar_sequence.h"

namespace tally {

namespace {

constexpr CalendarSeconds kDay = 86400;

struct Given {
    bool time = false;
    bool seconds = false;
};

CalendarSeconds readPoint(CalendarSequence::Kind kind, FieldId name, std::string_view text,
                          const std::optional<TagPlace> &tag, Given &given) {
    if (kind == CalendarSequence::Kind::Time) {
        const std::optional<CalendarSeconds> time = readClockTime(text);
        if (!time)
            throw FieldError::badValue(name, std::string(text),
                                       "not a time written 08:30 or 08:30:15", tag);
        // A clock time longer than "08:30" has seconds, as "08:30:15" does.
        given.seconds = given.seconds || text.size() > 5;
        return *time;
    }
    const std::optional<ReadDate> date = readDate(text);
    if (!date)
        throw FieldError::badValue(
            name, std::string(text),
            "not a date written 2026-01-31 or 2026-01-31 08:30, years 1 to 9999", tag);
    given.time = given.time || date->hasTime;
    // A date longer than "2026-01-31 08:30", which is 16 characters, has seconds.
    given.seconds = given.seconds || text.size() > 16;
    return date->seconds;
}

std::string defaultFormat(CalendarSequence::Kind kind, std::string_view language,
                          const Given &given) {
    std::string format(language);
    if (kind == CalendarSequence::Kind::Date)
        format += given.time ? "yyyy-MM-dd HH:mm" : "yyyy-MM-dd";
    else
        format += "HH:mm";
    if (given.time && given.seconds)
        format += ":ss";
    return format;
}

} // namespace

std::optional<CalendarSequence::Kind> CalendarSequence::kindOf(std::string_view from) {
    if (readDate(from))
        return Kind::Date;
    if (readClockTime(from))
        return Kind::Time;
    return std::nullopt;
}

CalendarSequence::CalendarSequence(Kind kind, std::string_view from, std::string_view to,
                                   std::string_view step, std::string_view format,
                                   std::optional<TagPlace> tag, FieldId formatField) {
    Given given;
    // A time counter always shows the time of day.
    given.time = kind == Kind::Time;
    m_origin = readPoint(kind, FieldId::From, from, tag, given);
    CalendarSeconds end = readPoint(kind, FieldId::To, to, tag, given);
    const std::optional<CalendarStep> calendarStep = readCalendarStep(step);
    if (!calendarStep)
        throw FieldError::badValue(
            FieldId::Step, std::string(step),
            "not a whole number 1 or more and a unit: d, w, m, y, wd, h, min or s", tag);
    m_step = *calendarStep;
    if (kind == Kind::Time) {
        if (m_step.unit != CalendarUnit::Seconds)
            throw FieldError::badValue(FieldId::Step, std::string(step),
                                       "a time steps in h, min or s", tag);
        // The clock runs on across midnight.
        if (end < m_origin)
            end += kDay;
    }
    const bool underADay = m_step.unit == CalendarUnit::Seconds;
    given.time = given.time || underADay;
    // A step of 90s leaves 90 % 60 = 30, so seconds are shown. A step of 2min is 120 seconds, so
    // they are not.
    given.seconds = given.seconds || (underADay && m_step.amount % 60 != 0);
    m_direction = end >= m_origin ? 1 : -1;
    m_lastStep = stepsWithin(m_origin, end, m_step);
    if (underADay || m_step.unit == CalendarUnit::Days)
        m_fixedSeconds = m_direction * m_step.amount * (underADay ? 1 : kDay);
    const bool language = format.substr(0, 3) == "ru:" || format.substr(0, 3) == "en:";
    std::string fallback;
    // A format that is empty or only a language prefix gets the default, with the prefix kept:
    // "ru:" for a date becomes "ru:yyyy-MM-dd".
    if (format.size() == (language ? 3u : 0u)) {
        fallback = defaultFormat(kind, format, given);
        // `format` now views `fallback`, which must stay alive until DateFormat::read is done with
        // it.
        format = fallback;
    }
    std::optional<DateFormat> read = DateFormat::read(format);
    if (!read)
        throw FieldError::badValue(formatField, std::string(format), "a quote ' is not closed",
                                   tag);
    m_format = std::move(*read);
}

void CalendarSequence::append(std::string &out, std::int64_t steps) const {
    const std::size_t size = out.size();
    // The string is grown to the longest a value can be, so write has room; it is then cut back to
    // where writing ended.
    out.resize(size + m_format.maxLength());
    char *const end = m_format.write(out.data() + size, valueAt(steps));
    out.resize(static_cast<std::size_t>(end - out.data()));
}

} // namespace tally
