#include "calendar_names.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

namespace tally {

namespace {

using Symbols = icu::DateFormatSymbols;

template <std::size_t N>
void copyNames(std::array<std::string, N> &to, const icu::UnicodeString *names, int count) {
    for (std::size_t k = 0; k < N && static_cast<int>(k) < count; ++k)
        names[k].toUTF8String(to[k]);
}

template <std::size_t N>
void readMonths(std::array<std::string, N> &to, const Symbols &symbols,
                Symbols::DtContextType context, Symbols::DtWidthType width) {
    int count = 0;
    const icu::UnicodeString *names = symbols.getMonths(count, context, width);
    copyNames(to, names, count);
}

template <std::size_t N>
void readWeekdays(std::array<std::string, N> &to, const Symbols &symbols,
                  Symbols::DtWidthType width) {
    int count = 0;
    const icu::UnicodeString *names = symbols.getWeekdays(count, Symbols::STANDALONE, width);
    // Index 0 is empty, 1 is Sunday: Monday to Saturday, then Sunday.
    for (std::size_t k = 0; k < N && static_cast<int>(k) + 2 <= count; ++k) {
        const int index = k == 6 ? 1 : static_cast<int>(k) + 2;
        if (index < count)
            names[index].toUTF8String(to[k]);
    }
}

CalendarNames readNames(const char *locale) {
    CalendarNames names;
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols{icu::Locale(locale), status};
    if (U_FAILURE(status))
        return names;
    readMonths(names.monthsAfterDay, symbols, Symbols::FORMAT, Symbols::WIDE);
    readMonths(names.monthsAfterDayShort, symbols, Symbols::FORMAT, Symbols::ABBREVIATED);
    readMonths(names.months, symbols, Symbols::STANDALONE, Symbols::WIDE);
    readMonths(names.monthsShort, symbols, Symbols::STANDALONE, Symbols::ABBREVIATED);
    readWeekdays(names.weekdays, symbols, Symbols::WIDE);
    readWeekdays(names.weekdaysShort, symbols, Symbols::ABBREVIATED);
    int count = 0;
    const icu::UnicodeString *amPm = symbols.getAmPmStrings(count);
    copyNames(names.amPm, amPm, count);
    return names;
}

template <std::size_t N> std::string joined(const std::array<std::string, N> &names) {
    std::string text;
    for (const std::string &name : names) {
        if (!text.empty())
            text += ',';
        text += name;
    }
    return text;
}

struct NamedList {
    std::string_view name;
    std::string items;
};

std::array<NamedList, 8> readNamedLists() {
    const CalendarNames &en = calendarNames(NameLanguage::English);
    const CalendarNames &ru = calendarNames(NameLanguage::Russian);
    return {{
        {"months", joined(en.months)},
        {"months-short", joined(en.monthsShort)},
        {"weekdays", joined(en.weekdays)},
        {"weekdays-short", joined(en.weekdaysShort)},
        {"months-ru", joined(ru.months)},
        {"months-short-ru", joined(ru.monthsShort)},
        {"weekdays-ru", joined(ru.weekdays)},
        {"weekdays-short-ru", joined(ru.weekdaysShort)},
    }};
}

} // namespace

const CalendarNames &calendarNames(NameLanguage language) {
    static const CalendarNames english = readNames("en");
    static const CalendarNames russian = readNames("ru");
    return language == NameLanguage::Russian ? russian : english;
}

std::string_view namedListItems(std::string_view name) {
    static const std::array<NamedList, 8> lists = readNamedLists();
    for (const NamedList &list : lists) {
        if (list.name == name)
            return list.items;
    }
    return {};
}

std::string_view namedListNames() {
    return "months, months-short, weekdays, weekdays-short, each also with -ru";
}

} // namespace tally
