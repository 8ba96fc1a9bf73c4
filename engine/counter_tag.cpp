#include "counter_tag.h"

#include "utf8_text.h"

namespace tally {

namespace {

constexpr auto npos = std::string_view::npos;

// The text from `begin` to `end`, each found after the delimiter named beside it; a missing
// delimiter leaves the field not found.
TagField fieldBetween(std::string_view text, std::size_t begin, const char *opening,
                      std::size_t end, const char *closing) {
    if (begin == npos || begin > text.size())
        return {std::string_view(), false, opening};
    if (end == npos || end < begin)
        return {text.substr(begin), false, closing};
    return {text.substr(begin, end - begin), true, ""};
}

std::size_t findFrom(std::string_view text, char c, std::size_t from) {
    return from == npos || from > text.size() ? npos : text.find(c, from);
}

std::size_t after(std::size_t position, std::size_t distance = 1) {
    return position == npos ? npos : position + distance;
}

std::size_t nthComma(std::string_view text, std::size_t from, int n) {
    std::size_t position = from;
    for (int k = 0; k < n; ++k) {
        position = findFrom(text, ',', k == 0 ? position : after(position));
        if (position == npos)
            return npos;
    }
    return position;
}

// The mark is one character (of any byte length) after "["; only its first byte matters,
// since every mark but "-", "+" and "*" behaves alike.
char markAfter(std::string_view text, std::size_t bracket) {
    return bracket != npos && bracket + 1 < text.size() ? text[bracket + 1] : '\0';
}

// The start line begins two characters after the mark: behind the mark and its separator.
std::size_t startLineAfterMark(std::string_view text, std::size_t bracket) {
    if (bracket == npos || bracket + 1 >= text.size())
        return npos;
    return bracket + 1 + utf8CharLength(text, bracket + 1) + 1;
}

template <typename Field> TagGap gapAt(Field field, const char *lookedFor) {
    return {static_cast<int>(field), lookedFor};
}

// The start line follows the mark and its ",".
bool startLineSeparated(std::string_view text, std::size_t startLine) {
    return startLine != npos && startLine <= text.size() && text[startLine - 1] == ',';
}

// Reads a counter tag as written, each field ending where the next one's delimiter stands:
// the delimiters of the head come before the "[", the block's commas before its "]".
std::optional<TagGap> firstCounterGap(std::string_view text, std::size_t openingLength) {
    const std::size_t bracket = findFrom(text, '[', openingLength);
    const std::size_t bar = findFrom(text, '|', openingLength);
    if (bar == npos || (bracket != npos && bar > bracket))
        return gapAt(CounterField::To, "|");
    const std::size_t comma = findFrom(text, ',', bar + 1);
    if (comma == npos || (bracket != npos && comma > bracket))
        return gapAt(CounterField::Step, ",");
    if (bracket == npos)
        return gapAt(CounterField::Mark, "[");
    const std::size_t startLine = startLineAfterMark(text, bracket);
    if (!startLineSeparated(text, startLine))
        return gapAt(CounterField::StartLine, ",");
    const std::size_t close = findFrom(text, ']', startLine);
    const std::size_t second = findFrom(text, ',', startLine);
    if (second == npos || (close != npos && second > close))
        return gapAt(CounterField::Repeat, ",");
    const std::size_t third = findFrom(text, ',', second + 1);
    if (third == npos || (close != npos && third > close))
        return gapAt(CounterField::Zeros, ",");
    if (close == npos)
        return gapAt(CounterField::Zeros, "]");
    return std::nullopt;
}

std::optional<TagGap> firstListGap(std::string_view text, std::size_t openingLength) {
    const std::size_t open = findFrom(text, '(', openingLength);
    if (open == npos)
        return gapAt(ListField::Items, "(");
    const std::size_t close = findFrom(text, ')', open + 1);
    if (close == npos)
        return gapAt(ListField::Items, ")");
    const std::size_t bracket = findFrom(text, '[', close + 1);
    if (bracket == npos)
        return gapAt(ListField::Mark, "[");
    const std::size_t startLine = startLineAfterMark(text, bracket);
    if (!startLineSeparated(text, startLine))
        return gapAt(ListField::StartLine, ",");
    if (findFrom(text, ']', startLine) == npos)
        return gapAt(ListField::StartLine, "]");
    return std::nullopt;
}

// Where a tag's place ends: after its end tag; without one, at the template's end, or at the
// first "]" when no end tag is looked for.
std::size_t placeEnd(std::string_view templateText, const FoundTag &tag, std::string_view endTag) {
    if (tag.end != npos)
        return tag.end;
    if (!endTag.empty())
        return templateText.size();
    const std::size_t close = templateText.find(']', tag.begin);
    return close == npos ? templateText.size() : close + 1;
}

} // namespace

std::string openingSequence(std::string_view startTag) {
    return std::string(startTag) + ":";
}

std::vector<FoundTag> findTags(std::string_view templateText, std::string_view startTag,
                               std::string_view endTag) {
    std::vector<FoundTag> tags;
    if (startTag.empty())
        return tags;
    const std::string opening = openingSequence(startTag);
    // Both the starts and the ends of the tags only move right, so each is counted in one pass.
    Utf8IndexCursor beginIndex(templateText);
    Utf8IndexCursor endIndex(templateText);
    for (std::size_t begin = templateText.find(opening); begin != npos;
         begin = templateText.find(opening, begin + 1)) {
        FoundTag tag;
        tag.begin = begin;
        const std::size_t body = begin + opening.size();
        tag.isList = templateText.compare(body, 3, "add") == 0;
        const std::size_t endTagAt = endTag.empty() ? npos : templateText.find(endTag, body);
        tag.end = endTagAt == npos ? npos : endTagAt + endTag.size();
        tag.place = {tags.size() + 1, beginIndex.charIndex(begin),
                     endIndex.charIndex(placeEnd(templateText, tag, endTag))};
        tags.push_back(tag);
    }
    return tags;
}

// Each delimiter is the first of its kind in the tag, each looked for on its own; a field
// whose closing delimiter stands before its opening one is malformed.
CounterTagText splitCounterTag(std::string_view tagText, std::size_t openingLength,
                               const TagPlace &place) {
    CounterTagText fields;
    const std::size_t bar = findFrom(tagText, '|', openingLength);
    const std::size_t comma = findFrom(tagText, ',', openingLength);
    const std::size_t bracket = findFrom(tagText, '[', openingLength);
    fields.from = fieldBetween(tagText, openingLength, "", bar, "|");
    fields.to = fieldBetween(tagText, after(bar), "|", comma, ",");
    fields.step = fieldBetween(tagText, after(comma), ",", bracket, "[");
    fields.mark = markAfter(tagText, bracket);
    const std::size_t startLineBegin = startLineAfterMark(tagText, bracket);
    fields.startLine =
        fieldBetween(tagText, startLineBegin, "[", findFrom(tagText, ',', startLineBegin), ",");
    const std::size_t third = nthComma(tagText, openingLength, 3);
    const std::size_t fourth = findFrom(tagText, ',', after(third));
    fields.repeat = fieldBetween(tagText, after(third), ",", fourth, ",");
    fields.zeros =
        fieldBetween(tagText, after(fourth), ",", findFrom(tagText, ']', after(fourth)), "]");
    fields.gap = firstCounterGap(tagText, openingLength);
    fields.place = place;
    return fields;
}

ListTagText splitListTag(std::string_view tagText, std::size_t openingLength,
                         const TagPlace &place) {
    ListTagText fields;
    const std::size_t open = findFrom(tagText, '(', openingLength);
    const std::size_t close = findFrom(tagText, ')', after(open));
    fields.items = fieldBetween(tagText, after(open), "(", close, ")");
    const std::size_t bracket = findFrom(tagText, '[', after(close));
    fields.mark = markAfter(tagText, bracket);
    const std::size_t startLineBegin = startLineAfterMark(tagText, bracket);
    fields.startLine =
        fieldBetween(tagText, startLineBegin, "[", findFrom(tagText, ']', startLineBegin), "]");
    fields.gap = firstListGap(tagText, openingLength);
    fields.place = place;
    return fields;
}

std::vector<std::string_view> splitListItems(std::string_view items) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    for (std::size_t comma = items.find(','); comma != npos; comma = items.find(',', start)) {
        result.push_back(items.substr(start, comma - start));
        start = comma + 1;
    }
    result.push_back(items.substr(start));
    return result;
}

} // namespace tally
