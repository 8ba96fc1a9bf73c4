/*
 * Locates numbers, which are runs of ASCII digits with a "-" in front counted only where the
 * character before that "-" does not join a word; at a piece's start that character comes from
 * `before`. findNumber and findNumberSkipping walk numbers in order, and AnyNumberAnchor turns an
 * after text, a marked text or a pattern into the offset where a number search begins.
 */
#include "number_search.h"

#include "line_search.h"

namespace tally {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool joinsWord(char c) {
    // Every byte of 0x80 and above counts, so each byte of a multi-byte UTF-8 character joins like
    // a letter.
    const auto byte = static_cast<unsigned char>(c);
    return isDigit(c) || c == '_' || byte >= 0x80 || (byte >= 'a' && byte <= 'z') ||
           (byte >= 'A' && byte <= 'Z');
}

std::size_t digitsEnd(std::string_view line, std::size_t at) {
    while (at < line.size() && isDigit(line[at]))
        ++at;
    return at;
}

// Whether the "-" at `minus` belongs to the number behind it.
bool signOfNumber(std::string_view line, std::size_t minus, std::string_view before) {
    if (line[minus] != '-')
        return false;
    if (minus == 0)
        return before.empty() || !joinsWord(before.back());
    return !joinsWord(line[minus - 1]);
}

// The number that begins exactly at `at`, if one does.
std::optional<FoundNumber> numberAt(std::string_view line, std::size_t at,
                                    std::string_view before) {
    if (at >= line.size())
        return std::nullopt;
    std::size_t digits = at;
    if (signOfNumber(line, at, before))
        ++digits;
    const std::size_t end = digitsEnd(line, digits);
    if (end == digits)
        return std::nullopt;
    return FoundNumber{at, end - at};
}

} // namespace

std::optional<FoundNumber> findNumber(std::string_view line, std::size_t from,
                                      std::string_view before) {
    std::size_t digit = from;
    while (digit < line.size() && !isDigit(line[digit]))
        ++digit;
    if (digit >= line.size())
        return std::nullopt;
    std::size_t at = digit;
    // Only a "-" at or after `from` can be taken: "x = -3" from 0 gives at 4, length 2, while
    // "item-3" gives at 5, length 1.
    if (digit > from && signOfNumber(line, digit - 1, before))
        at = digit - 1;
    return FoundNumber{at, digitsEnd(line, digit) - at};
}

std::optional<FoundNumber> findNumberSkipping(std::string_view line, std::size_t from,
                                              std::int64_t skip, std::string_view before) {
    std::optional<FoundNumber> found = findNumber(line, from, before);
    for (std::int64_t passed = 0; found && passed < skip; ++passed)
        found = findNumber(line, found->end());
    return found;
}

AnyNumberAnchor::AnyNumberAnchor(std::string_view afterText, bool isPattern)
    : m_afterText(afterText) {
    if (isPattern)
        m_afterPattern.emplace(afterText, FieldId::AfterText);
    else
        m_pattern = splitAtPatternMarker(afterText);
}

std::optional<std::size_t> AnyNumberAnchor::find(std::string_view line,
                                                 std::string_view before) const {
    if (m_afterPattern) {
        const auto match = m_afterPattern->find(line, 0);
        if (!match)
            return std::nullopt;
        return match->end;
    }
    if (m_pattern)
        return findBetween(line, before, *m_pattern);
    const auto found = findText(line, m_afterText, 0);
    if (!found)
        return std::nullopt;
    return *found + m_afterText.size();
}

// Every number is a candidate when nothing stands before the marker; otherwise only the one
// directly behind an occurrence of that text.
std::optional<std::size_t> AnyNumberAnchor::findBetween(std::string_view line,
                                                        std::string_view before,
                                                        const MarkedText &pattern) {
    std::size_t from = 0;
    while (true) {
        std::optional<FoundNumber> number;
        if (pattern.before.empty()) {
            number = findNumber(line, from, before);
            if (!number)
                return std::nullopt;
            from = number->end();
        } else {
            const auto found = findText(line, pattern.before, from);
            if (!found)
                return std::nullopt;
            number = numberAt(line, *found + pattern.before.size(), before);
            // One byte on, so overlapping occurrences of the before text are tried too.
            from = *found + 1;
        }
        // The text behind the number must begin with the after text, and cutting at the line's end
        // makes a short tail fail. In "id=7 id=12;" with "id=" and ";", 7 fails on the space and
        // 12 at offset 8 is returned.
        if (number && line.substr(number->end()).substr(0, pattern.after.size()) == pattern.after)
            return number->at;
    }
}

} // namespace tally
