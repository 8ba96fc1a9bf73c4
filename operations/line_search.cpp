/*
 * Searches lines by byte offset: plain substring search, skipping earlier matches, and turning
 * 1-based character positions into UTF-8 byte offsets. TextFinder gives a plain text and a
 * TextPattern one interface for finding, skipping and resuming. AfterTextAnchor finds an after
 * text; in plain text a marker stands for the current search text, and the built text is kept
 * until that search text changes.
 */
#include "line_search.h"

#include "number_text.h"
#include "utf8_text.h"

#include <algorithm>

namespace tally {

namespace {

constexpr std::string_view kPatternMarker = "<c!>";

} // namespace

std::optional<std::size_t> findText(std::string_view line, std::string_view needle,
                                    std::size_t from) {
    // An empty needle never matches, and neither does a start at or past the line end.
    if (needle.empty() || from >= line.size())
        return std::nullopt;
    const std::size_t at = line.find(needle, from);
    if (at == std::string_view::npos)
        return std::nullopt;
    return at;
}

std::optional<std::size_t> findSkipping(std::string_view line, std::string_view needle,
                                        std::size_t from, std::int64_t skip, bool lastWhenFewer) {
    std::optional<std::size_t> found = findText(line, needle, from);
    for (std::int64_t passed = 0; found && passed < skip; ++passed) {
        // The next search starts one character after the previous match's start, so matches may
        // overlap: with skip 1, "aa" in "aaa" is found at offset 1.
        const auto next = findText(line, needle, *found + utf8CharLength(line, *found));
        if (!next)
            return lastWhenFewer ? found : std::nullopt;
        found = next;
    }
    return found;
}

// Positions count from 1, so position 1 is offset 0.
std::optional<std::size_t> characterOffset(std::string_view line, std::int64_t position) {
    if (position < 1)
        return std::nullopt;
    return utf8ByteOffset(line, static_cast<std::size_t>(position - 1));
}

std::optional<std::size_t> searchOffset(std::string_view line, std::int64_t position) {
    if (position < 1)
        return std::nullopt;
    std::size_t offset = 0;
    std::int64_t passed = 1;
    // Stepping stops at the line end. For "abc", position 4 gives offset 3, the line end, and
    // position 5 gives nothing.
    for (; passed < position && offset < line.size(); ++passed)
        offset += utf8CharLength(line, offset);
    if (passed < position)
        return std::nullopt;
    // The minimum keeps a final character whose sequence length runs past the line from giving an
    // offset beyond it.
    return std::min(offset, line.size());
}

std::size_t skipCharacters(std::string_view line, std::size_t offset, std::int64_t count) {
    // Counting stops at the line end, so a count larger than the characters left returns
    // line.size().
    for (; count > 0 && offset < line.size(); --count)
        offset += utf8CharLength(line, offset);
    return std::min(offset, line.size());
}

TextFinder TextFinder::plain(std::string_view text) {
    TextFinder finder;
    finder.m_text = text;
    return finder;
}

TextFinder TextFinder::pattern(std::string_view pattern, FieldId field) {
    TextFinder finder;
    finder.m_pattern.emplace(pattern, field);
    return finder;
}

std::optional<TextMatch> TextFinder::find(std::string_view line, std::size_t from) const {
    if (m_pattern)
        return m_pattern->find(line, from);
    const auto at = findText(line, m_text, from);
    if (!at)
        return std::nullopt;
    const std::size_t end = *at + m_text.size();
    return TextMatch{*at, end, *at, end};
}

std::size_t TextFinder::nextSkipFrom(std::string_view line, const TextMatch &match) const {
    if (m_pattern)
        return TextPattern::resumeAfter(line, match);
    // Plain skipping resumes one character after the match start, which allows overlapping
    // matches; resumeAfter resumes at the match end instead.
    return match.begin + utf8CharLength(line, match.begin);
}

std::size_t TextFinder::resumeAfter(std::string_view line, const TextMatch &match) const {
    return m_pattern ? TextPattern::resumeAfter(line, match) : match.end;
}

std::optional<TextMatch> TextFinder::findSkipping(std::string_view line, std::size_t from,
                                                  std::int64_t skip, bool lastWhenFewer) const {
    std::optional<TextMatch> found = find(line, from);
    for (std::int64_t passed = 0; found && passed < skip; ++passed) {
        const auto next = find(line, nextSkipFrom(line, *found));
        if (!next)
            return lastWhenFewer ? found : std::nullopt;
        found = next;
    }
    return found;
}

std::int64_t requireSkipCount(std::string_view text, FieldId field) {
    // A negative skip count reads as 0.
    return std::max<std::int64_t>(0, requireSignedNumber(text, field));
}

std::optional<MarkedText> splitAtPatternMarker(std::string_view afterText) {
    // Only the first marker splits the text; any later marker stays literal in the after part.
    const std::size_t marker = afterText.find(kPatternMarker);
    if (marker == std::string_view::npos)
        return std::nullopt;
    return MarkedText{std::string(afterText.substr(0, marker)),
                      std::string(afterText.substr(marker + kPatternMarker.size()))};
}

AfterTextAnchor::AfterTextAnchor(std::string_view afterText, bool isPattern)
    : m_afterText(afterText) {
    if (isPattern) {
        m_afterPattern.emplace(afterText, FieldId::AfterText);
        return;
    }
    if (auto marked = splitAtPatternMarker(afterText)) {
        m_hasMarker = true;
        m_before = std::move(marked->before);
        m_after = std::move(marked->after);
    }
}

std::optional<std::size_t> AfterTextAnchor::find(std::string_view line,
                                                 std::string_view searchText) {
    // A pattern anchor returns where its match ends; a plain text anchor returns where the after
    // text begins.
    if (m_afterPattern) {
        const auto match = m_afterPattern->find(line, 0);
        if (!match)
            return std::nullopt;
        return match->end;
    }
    if (!m_hasMarker)
        return findText(line, m_afterText, 0);
    // The joined text is built again only when the search text differs from the last call's.
    if (!m_patternBuilt || m_patternSearchText != searchText) {
        m_pattern.clear();
        m_pattern.append(m_before).append(searchText).append(m_after);
        m_patternSearchText = searchText;
        m_patternBuilt = true;
    }
    return findText(line, m_pattern, 0);
}

} // namespace tally
