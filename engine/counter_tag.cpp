#include "counter_tag.h"

#include "number_text.h"
#include "run_error.h"
#include "utf8_text.h"

namespace tally {

namespace {

constexpr auto npos = std::string_view::npos;

// The text from `begin` to `end`; a missing delimiter leaves the field not found.
TagField fieldBetween(std::string_view text, std::size_t begin, std::size_t end) {
    if (begin == npos || begin > text.size())
        return {std::string_view(), false};
    if (end == npos || end < begin)
        return {text.substr(begin), false};
    return {text.substr(begin, end - begin), true};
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

FieldError missingField(const TagField &field, const char *name) {
    return FieldError(name, std::string(field.text), "cannot be found in its tag");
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
    for (std::size_t begin = templateText.find(opening); begin != npos;
         begin = templateText.find(opening, begin + 1)) {
        FoundTag tag;
        tag.begin = begin;
        const std::size_t body = begin + opening.size();
        tag.isList = templateText.compare(body, 3, "add") == 0;
        const std::size_t endTagAt = endTag.empty() ? npos : templateText.find(endTag, body);
        tag.end = endTagAt == npos ? npos : endTagAt + endTag.size();
        tags.push_back(tag);
    }
    return tags;
}

// Each delimiter is the first of its kind in the tag, each looked for on its own; a field
// whose closing delimiter stands before its opening one is malformed.
CounterTagText splitCounterTag(std::string_view tagText, std::size_t openingLength) {
    CounterTagText fields;
    const std::size_t bar = findFrom(tagText, '|', openingLength);
    const std::size_t comma = findFrom(tagText, ',', openingLength);
    const std::size_t bracket = findFrom(tagText, '[', openingLength);
    fields.from = fieldBetween(tagText, openingLength, bar);
    fields.to = fieldBetween(tagText, after(bar), comma);
    fields.step = fieldBetween(tagText, after(comma), bracket);
    fields.mark = markAfter(tagText, bracket);
    const std::size_t startLineBegin = startLineAfterMark(tagText, bracket);
    fields.startLine =
        fieldBetween(tagText, startLineBegin, findFrom(tagText, ',', startLineBegin));
    const std::size_t third = nthComma(tagText, openingLength, 3);
    const std::size_t fourth = findFrom(tagText, ',', after(third));
    fields.repeat = fieldBetween(tagText, after(third), fourth);
    fields.zeros = fieldBetween(tagText, after(fourth), findFrom(tagText, ']', after(fourth)));
    return fields;
}

ListTagText splitListTag(std::string_view tagText, std::size_t openingLength) {
    ListTagText fields;
    const std::size_t open = findFrom(tagText, '(', openingLength);
    const std::size_t close = findFrom(tagText, ')', after(open));
    fields.items = fieldBetween(tagText, after(open), close);
    const std::size_t bracket = findFrom(tagText, '[', after(close));
    fields.mark = markAfter(tagText, bracket);
    const std::size_t startLineBegin = startLineAfterMark(tagText, bracket);
    fields.startLine =
        fieldBetween(tagText, startLineBegin, findFrom(tagText, ']', startLineBegin));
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

std::int32_t tagNumber(const TagField &field, const char *name) {
    if (!field.found)
        throw missingField(field, name);
    return requireSignedNumber(field.text, name);
}

std::int32_t tagPlainNumber(const TagField &field, const char *name) {
    if (!field.found)
        throw missingField(field, name);
    return requirePlainNumber(field.text, name);
}

CounterFormat tagCounterFormat(const TagField &field) {
    if (!field.found)
        throw missingField(field, "zeros");
    return requireCounterFormat(field.text, "zeros");
}

} // namespace tally
