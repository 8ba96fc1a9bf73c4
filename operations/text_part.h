#pragma once

#include "field_id.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tally {

// Numbers `first` to `last`, 1-based and inclusive; without `last` to the end.
struct PartRange {
    std::int64_t first = 1;
    std::optional<std::int64_t> last;

    bool contains(std::int64_t number) const {
        return number >= first && (!last || number <= *last);
    }
    bool endsBefore(std::int64_t number) const { return last && number > *last; }
};

// "A-B" or "A-", with 1 <= A <= B; a FieldError naming `field` otherwise.
PartRange parsePartRange(std::string_view text, FieldId field);

// The part of a text a run works on: a range of its lines, whole or as a rectangular block of
// their characters. A line shorter than the block takes part with what it has of it.
struct TextPart {
    PartRange lines;
    std::optional<PartRange> columns;
};

// Bytes [begin, end) of a text.
struct ByteSpan {
    std::size_t begin = 0;
    std::size_t end = 0;

    bool operator==(const ByteSpan &other) const {
        return begin == other.begin && end == other.end;
    }
};

// The bytes of `text` that hold its lines `lines`, their breaks included; an empty span at the
// end for lines the text does not have.
ByteSpan spanOfLines(std::string_view text, const PartRange &lines);

// The whole lines, by "\n" as runs count them, that the selection [start, end) touches, their
// breaks included: a selection that ends just behind a line break leaves the next line out,
// and a caret takes its line.
ByteSpan linesTouched(std::string_view text, std::size_t start, std::size_t end);

// The bytes of `line` (without its break) that the block `columns` covers.
ByteSpan blockOfLine(std::string_view line, const PartRange &columns);

// Selections as the run reads them: in document order, and split at line breaks, since a run
// reads one line at a time. A selection that ends just behind a line break does not reach
// into the next line; empty selections (carets) stay as they are.
std::vector<ByteSpan> piecesOfSelections(std::string_view text, std::vector<ByteSpan> selections);

} // namespace tally
