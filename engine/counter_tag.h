#pragma once

#include "counter_notation.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

// Where one tag stands in the template. `end` is one past its end tag, or npos when the end
// tag does not follow the tag's start.
struct FoundTag {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool isList = false;
};

// Every opening sequence (start tag and ":") from left to right, the search resuming one
// character after the start of the previous one; the tags are numbered in this order. An empty
// start tag finds nothing. The end tag is looked for only when `endTag` is not empty.
std::vector<FoundTag> findTags(std::string_view templateText, std::string_view startTag,
                               std::string_view endTag);

std::string openingSequence(std::string_view startTag);

// The text of a field and whether the delimiters around it were there. A field that was not
// found holds the rest of the tag text, so an error can show what was there.
struct TagField {
    std::string_view text;
    bool found = false;
};

struct CounterTagText {
    TagField from, to, step;
    char mark = '\0';
    TagField startLine, repeat, zeros;
};

struct ListTagText {
    TagField items;
    char mark = '\0';
    TagField startLine;
};

// Takes a tag apart; `tagText` runs from the opening sequence (of length `openingLength`).
CounterTagText splitCounterTag(std::string_view tagText, std::size_t openingLength);
ListTagText splitListTag(std::string_view tagText, std::size_t openingLength);

// n commas give n + 1 items; "" is one empty item.
std::vector<std::string_view> splitListItems(std::string_view items);

// Conversion of a tag field, naming the field in the error.
std::int32_t tagNumber(const TagField &field, const char *name);
std::int32_t tagPlainNumber(const TagField &field, const char *name);
CounterFormat tagCounterFormat(const TagField &field);

} // namespace tally
