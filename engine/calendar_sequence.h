#pragma once

#include "calendar_step.h"
#include "date_format.h"
#include "run_error.h"

#include <optional>
#include <string>
#include <string_view>

namespace tally {

// The values of a date or time counter: `from` moved by 0, 1, 2 ... steps up to the last that
// does not pass `to`, written in a format. A counter walks the count of steps as a number
// counter walks its values.
class CalendarSequence {
public:
    enum class Kind { Date, Time };

    // The kind of sequence a from text asks for, or nothing for a text that is no date or time.
    static std::optional<Kind> kindOf(std::string_view from);

    // Reads the texts of the fields; an empty format (or only "ru:" or "en:") takes the default
    // for what was given. A bad text is a FieldError (BadValue) in `tag`'s place.
    CalendarSequence(Kind kind, std::string_view from, std::string_view to, std::string_view step,
                     std::string_view format, std::optional<TagPlace> tag = std::nullopt,
                     FieldId formatField = FieldId::Format);

    std::int64_t lastStep() const { return m_lastStep; }
    // The value `steps` steps from `from`, 0 <= steps <= lastStep().
    CalendarSeconds valueAt(std::int64_t steps) const {
        if (m_fixedSeconds != 0)
            return m_origin + steps * m_fixedSeconds;
        return *stepsFrom(m_origin, m_step, steps, m_direction);
    }
    const DateFormat &format() const { return m_format; }
    void append(std::string &out, std::int64_t steps) const;

private:
    CalendarSeconds m_origin = 0;
    CalendarStep m_step;
    int m_direction = 1;
    std::int64_t m_lastStep = 0;
    // Seconds a step moves for steps of fixed length (seconds to weeks), else 0.
    std::int64_t m_fixedSeconds = 0;
    DateFormat m_format;
};

} // namespace tally
