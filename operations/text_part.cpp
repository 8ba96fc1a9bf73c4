/*
 * Maps the parts of a text a run works on to byte spans: "A-B" ranges of lines or columns, the
 * lines a selection touches, and selections split into one piece per line. Lines are counted by
 * "\n"; a "\r" in front of a break is dropped only when selections are split. The functions share
 * no state.
 */
#include "text_part.h"

#include "run_error.h"
#include "utf8_text.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace tally {

namespace {

// The whole text must be a decimal number of at least 1: "0", "3x", " 3" and "" all give nothing.
std::optional<std::int64_t> positiveNumber(std::string_view text) {
    std::int64_t value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < 1)
        return std::nullopt;
    return value;
}

} // namespace

// Example: "3-5" gives 3 to 5, "3-" gives 3 to the end; "5-3", "-5", "3" and "3-5-7" throw, the
// last because "5-7" is not a number.
PartRange parsePartRange(std::string_view text, FieldId field) {
    const auto fail = [&] { return FieldError(field, std::string(text), FieldProblem::NotRange); };
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        throw fail();
    PartRange range;
    const auto first = positiveNumber(text.substr(0, dash));
    if (!first)
        throw fail();
    range.first = *first;
    const std::string_view lastText = text.substr(dash + 1);
    if (lastText.empty())
        return range;
    range.last = positiveNumber(lastText);
    if (!range.last || *range.last < range.first)
        throw fail();
    return range;
}

namespace {

// Where the line after `count` more line breaks from `from` begins; the text's end when it has
// fewer.
std::size_t afterBreaks(std::string_view text, std::size_t from, std::int64_t count) {
    // Example on "a\nb\nc" from 0: a count of 2 stops at 4, where "c" begins; a count of 3 finds
    // no third break and gives 5, the text's end.
    for (; count > 0 && from < text.size(); --count) {
        const void *found = std::memchr(text.data() + from, '\n', text.size() - from);
        if (!found)
            return text.size();
        from = static_cast<std::size_t>(static_cast<const char *>(found) - text.data()) + 1;
    }
    return from;
}

} // namespace

ByteSpan spanOfLines(std::string_view text, const PartRange &lines) {
    const std::size_t begin = afterBreaks(text, 0, lines.first - 1);
    if (!lines.last)
        return {begin, text.size()};
    return {begin, afterBreaks(text, begin, *lines.last - lines.first + 1)};
}

ByteSpan blockOfLine(std::string_view line, const PartRange &columns) {
    // The columns are character positions that utf8ByteOffset turns into byte offsets; the width
    // is measured in the rest of the line from the block's start, so a short line gives what it
    // has.
    const auto begin = utf8ByteOffset(line, static_cast<std::size_t>(columns.first - 1));
    if (!columns.last)
        return {begin, line.size()};
    const auto width = static_cast<std::size_t>(*columns.last - columns.first + 1);
    const std::string_view rest = line.substr(begin);
    return {begin, begin + utf8ByteOffset(rest, width)};
}

// Example on "ab\ncd\n": [1, 3) ends just behind the first break and gives {0, 3}; a caret at 4
// begins after the break at 2 and reaches through the break at 5, giving {3, 6}.
ByteSpan linesTouched(std::string_view text, std::size_t start, std::size_t end) {
    end = std::min(end, text.size());
    start = std::min(start, end);
    const std::size_t before = start == 0 ? std::string_view::npos : text.rfind('\n', start - 1);
    const std::size_t begin = before == std::string_view::npos ? 0 : before + 1;
    if (end > start && text[end - 1] == '\n')
        return {begin, end};
    const std::size_t after = text.find('\n', end);
    return {begin, after == std::string_view::npos ? text.size() : after + 1};
}

// Example on "ab\r\ncd" with [0, 6): the first piece stops before the "\r" as {0, 2}, the second
// is {4, 6}. With [0, 4) only {0, 2} is made, since the loop ends at the selection's end.
std::vector<ByteSpan> piecesOfSelections(std::string_view text, std::vector<ByteSpan> selections) {
    std::sort(selections.begin(), selections.end(),
              [](const ByteSpan &a, const ByteSpan &b) { return a.begin < b.begin; });
    std::vector<ByteSpan> pieces;
    std::size_t covered = 0;
    for (ByteSpan selection : selections) {
        // Overlapping selections take part once.
        selection.begin = std::max(selection.begin, covered);
        selection.end = std::min(std::max(selection.end, selection.begin), text.size());
        // A selection starting past the text's end adds no piece.
        if (selection.begin > text.size())
            continue;
        std::size_t at = selection.begin;
        do {
            const std::size_t lineEnd = text.find('\n', at);
            if (lineEnd == std::string_view::npos || lineEnd >= selection.end) {
                pieces.push_back({at, selection.end});
                break;
            }
            std::size_t textEnd = lineEnd;
            if (textEnd > at && text[textEnd - 1] == '\r')
                --textEnd;
            pieces.push_back({at, textEnd});
            at = lineEnd + 1;
        } while (at < selection.end);
        covered = selection.end;
    }
    return pieces;
}

} // namespace tally
