#pragma once

#include "text_pattern.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tally {

// Searches are exact and case-sensitive on the UTF-8 bytes of a line, which finds the same
// matches as a search on characters; offsets are bytes.

// The first occurrence of `needle` at or after `from`. An empty needle is never found.
std::optional<std::size_t> findText(std::string_view line, std::string_view needle,
                                    std::size_t from);

// The (skip + 1)-th occurrence at or after `from`, each further search starting one character
// after the start of the previous match, so overlapping occurrences count. Nothing when the
// line has fewer, unless `lastWhenFewer`: then the last one found, if any.
std::optional<std::size_t> findSkipping(std::string_view line, std::string_view needle,
                                        std::size_t from, std::int64_t skip,
                                        bool lastWhenFewer = false);

// Byte offset of the character at 1-based `position`, or nothing below 1. A position past the
// line gives the line's end.
std::optional<std::size_t> characterOffset(std::string_view line, std::int64_t position);

// Byte offset where a search from 1-based `position` begins, or nothing when the position is
// below 1 or beyond the line. The place behind the last character (length + 1) is still in
// the line: a pattern can match there, so "^$" finds an empty line.
std::optional<std::size_t> searchOffset(std::string_view line, std::int64_t position);

// Moves `offset` on by up to `count` characters, stopping at the line's end.
std::size_t skipCharacters(std::string_view line, std::size_t offset, std::int64_t count);

// What a search text or a search pattern finds in a line: the match and the part of it that
// a number replaces (the whole match, or a pattern's first capture group).
using TextMatch = TextPattern::Match;

// A search text, found exactly, or a pattern when the run's regular expression choice is on.
// Plain finds count overlapping occurrences in a skip walk; pattern matches follow each other
// as a pattern search finds them, and an empty match moves the search on one character.
class TextFinder {
public:
    static TextFinder plain(std::string_view text);
    // Throws the pattern's FieldError, naming `field`.
    static TextFinder pattern(std::string_view pattern, FieldId field);

    std::optional<TextMatch> find(std::string_view line, std::size_t from) const;
    // Where the search for the next match of a skip walk begins.
    std::size_t nextSkipFrom(std::string_view line, const TextMatch &match) const;
    // Where the search goes on behind a match that was replaced or used.
    std::size_t resumeAfter(std::string_view line, const TextMatch &match) const;
    // The (skip + 1)-th match at or after `from`, as findSkipping() walks.
    std::optional<TextMatch> findSkipping(std::string_view line, std::size_t from,
                                          std::int64_t skip, bool lastWhenFewer = false) const;

private:
    std::string m_text;
    std::optional<TextPattern> m_pattern;
};

// A skip count field; a negative count acts as 0.
std::int64_t requireSkipCount(std::string_view text, FieldId field);

// An after text holding the marker "<c!>": the texts that stand before and after the marker.
struct MarkedText {
    std::string before;
    std::string after;
};
std::optional<MarkedText> splitAtPatternMarker(std::string_view afterText);

// Where the search of a line begins when an after text is given. An after text holding the
// marker "<c!>" describes the text around the match: the search begins where the first
// occurrence of that text, with the search text in the marker's place, begins. Without the
// marker it begins where the after text itself begins.
//
// An after text that is a pattern begins the search right behind its first match; the marker
// is then ordinary pattern text.
class AfterTextAnchor {
public:
    explicit AfterTextAnchor(std::string_view afterText, bool isPattern = false);

    std::optional<std::size_t> find(std::string_view line, std::string_view searchText);

private:
    std::string m_afterText;
    bool m_hasMarker = false;
    std::string m_before;
    std::string m_after;
    // The pattern is rebuilt only when the search text changes.
    std::string m_pattern;
    std::string m_patternSearchText;
    bool m_patternBuilt = false;
    std::optional<TextPattern> m_afterPattern;
};

} // namespace tally
