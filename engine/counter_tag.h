#pragma once

#include "run_error.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

// Where one tag stands in the template. `end` is one past its end tag, or npos when the end
// tag does not follow the tag's start. `place` gives the same in characters for error reports;
// without an end tag to look for, a tag's place ends with the first "]" after its start.
// The kinds of tag, told by the text right after the opening sequence: "add" starts a list,
// a kind word and "(" one of the later kinds, anything else a number counter.
enum class TagKind { Counter, List, Date, Time, Expression, NamedList };

struct FoundTag {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool isList = false;
    TagKind kind = TagKind::Counter;
    TagPlace place;
};

// The kind a tag's body (the text after its opening sequence) starts.
TagKind tagKindOf(std::string_view body);

// Every opening sequence (start tag and ":") from left to right, the search resuming one
// character after the start of the previous one; the tags are numbered in this order. An empty
// start tag finds nothing. The end tag is looked for only when `endTag` is not empty.
std::vector<FoundTag> findTags(std::string_view templateText, std::string_view startTag,
                               std::string_view endTag);

std::string openingSequence(std::string_view startTag);

// The text of a field and whether the delimiters around it were there; for a field that was
// not found, the delimiter that was missing.
struct TagField {
    std::string_view text;
    bool found = false;
    const char *lookedFor = "";
};

// The fields of each kind of tag in the order they are written.
enum class CounterField { From, To, Step, Mark, StartLine, Repeat, Zeros };
enum class ListField { Items, Mark, StartLine };

// The first delimiter missing from a tag read from left to right. `order` is the field it
// opens (for the closing "]", the field it closes), as a CounterField or ListField.
struct TagGap {
    int order;
    const char *lookedFor;
};

struct CounterTagText {
    TagField from, to, step;
    char mark = '\0';
    TagField startLine, repeat, zeros;
    std::optional<TagGap> gap;
    TagPlace place;
};

struct ListTagText {
    TagField items;
    char mark = '\0';
    TagField startLine;
    std::optional<TagGap> gap;
    TagPlace place;
    // The items field names a ready list instead of holding the items.
    bool named = false;
};

// Takes a tag apart; `tagText` runs from the opening sequence (of length `openingLength`).
CounterTagText splitCounterTag(std::string_view tagText, std::size_t openingLength,
                               const TagPlace &place);
ListTagText splitListTag(std::string_view tagText, std::size_t openingLength,
                         const TagPlace &place);

// A tag with a kind word, `KIND(from|to,step)[mark,start line,repeat each,format]`, or with
// ";formula" after the step for an expression. The body runs to the last ")" before the block,
// so a formula may hold brackets; the format runs from the block's third "," to its "]", so it
// may hold commas.
struct KindTagText {
    TagKind kind = TagKind::Date;
    CounterTagText counter; // from, to, step, mark, start line, repeat each and format as zeros
    TagField formula;
    TagPlace place;
};

// The number of bytes of the kind word and its "(".
std::size_t kindWordLength(TagKind kind);

KindTagText splitKindTag(std::string_view tagText, std::size_t openingLength, TagKind kind,
                         const TagPlace &place);

// n commas give n + 1 items; "" is one empty item.
std::vector<std::string_view> splitListItems(std::string_view items);

} // namespace tally
