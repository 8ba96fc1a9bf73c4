/*
 * Reads month, weekday and AM/PM names from ICU's DateFormatSymbols for English and Russian, each
 * locale once, into CalendarNames kept in function statics. namedListItems builds eight
 * comma-joined lists from those names the first time it is called. Each list is stored with 8 zero
 * bytes after it, so block copies may read past its end, but the returned view leaves them out.
 */
#include "calendar_names.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

namespace tally {

namespace {

using Symbols = icu::DateFormatSymbols;

template <std::size_t N>
void copyNames(std::array<std::string, N> &to, const icu::UnicodeString *names, int count) {
    // Copies at most N names and at most `count`; a name ICU does not give stays empty.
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
        // For k from 0 to 5 the index is k + 2, so k 0 is Monday at 2 and k 5 is Saturday at 7; k
        // 6 wraps to Sunday at 1.
        const int index = k == 6 ? 1 : static_cast<int>(k) + 2;
        if (index < count)
            names[index].toUTF8String(to[k]);
    }
}

CalendarNames readNames(const char *locale) {
    CalendarNames names;
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols{icu::Locale(locale), status};
    // If ICU cannot give the symbols, every name stays empty rather than raising an error.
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
    // A comma goes in only once the text is non-empty: {"Jan", "Feb"} gives "Jan,Feb".
    std::string text;
    for (const std::string &name : names) {
        if (!text.empty())
            text += ',';
        text += name;
    }
    return text;
}

// A line is put together in blocks of 8 bytes that may read past a piece's end, as they may
// past the template's: each list's items carry 8 spare bytes.
constexpr std::size_t kCopyPadding = 8;

struct NamedList {
    std::string_view name;
    std::string items;
};

NamedList padded(std::string_view name, std::string items) {
    // The zero bytes live in the stored string itself, so they stay addressable right behind the
    // view that namedListItems returns.
    return {name, items + std::string(kCopyPadding, '\0')};
}

std::array<NamedList, 8> readNamedLists() {
    // Goes through calendarNames, so ICU is read once even when both entry points are used.
    const CalendarNames &en = calendarNames(NameLanguage::English);
    const CalendarNames &ru = calendarNames(NameLanguage::Russian);
    return {{
        padded("months", joined(en.months)),
        padded("months-short", joined(en.monthsShort)),
        padded("weekdays", joined(en.weekdays)),
        padded("weekdays-short", joined(en.weekdaysShort)),
        padded("months-ru", joined(ru.months)),
        padded("months-short-ru", joined(ru.monthsShort)),
        padded("weekdays-ru", joined(ru.weekdays)),
        padded("weekdays-short-ru", joined(ru.weekdaysShort)),
    }};
}

} // namespace

const CalendarNames &calendarNames(NameLanguage language) {
    // Function-local statics are initialised once, on first use, and the language makes that
    // initialisation thread-safe.
    static const CalendarNames english = readNames("en");
    static const CalendarNames russian = readNames("ru");
    return language == NameLanguage::Russian ? russian : english;
}

std::string_view namedListItems(std::string_view name) {
    static const std::array<NamedList, 8> lists = readNamedLists();
    for (const NamedList &list : lists) {
        // The view stops before the padding, but its memory goes on with the 8 zero bytes that
        // copies may read.
        if (list.name == name)
            return std::string_view(list.items).substr(0, list.items.size() - kCopyPadding);
    }
    return {};
}

std::string_view namedListNames() {
    // This text is fixed; it is not built from the lists and must be changed by hand to match
    // them.
    return "months, months-short, weekdays, weekdays-short, each also with -ru";
}

} // namespace tally
