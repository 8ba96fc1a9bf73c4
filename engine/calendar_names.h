#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tally {

enum class NameLanguage { English, Russian };

// Month and weekday names as the language writes them, read once from ICU's locale data.
// Weekdays start with Monday. Month names come in two forms: after a day number ("1 января")
// and standing alone ("январь"); English writes both alike.
struct CalendarNames {
    std::array<std::string, 12> monthsAfterDay, monthsAfterDayShort;
    std::array<std::string, 12> months, monthsShort;
    std::array<std::string, 7> weekdays, weekdaysShort;
    std::array<std::string, 2> amPm;
};

const CalendarNames &calendarNames(NameLanguage language);

// The items of a ready list ("months", "weekdays-short-ru", ...) joined by ",", or an empty
// view for a name that is none of them.
std::string_view namedListItems(std::string_view name);

// The names a ready list may have, for messages and help.
std::string_view namedListNames();

} // namespace tally
