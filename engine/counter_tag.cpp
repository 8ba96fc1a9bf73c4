/*
 * Finds the tags in a template and takes each apart into fields by its delimiters, for number
 * counters, lists and the kinds introduced by a word such as date or expr. findTags locates every
 * opening sequence, tells the kind from the text after it with tagKindOf, and records byte offsets
 * plus a character-based place. The split functions then cut the tag text into TagField views,
 * each either found or naming the delimiter it lacked, and separately work out the first missing
 * delimiter as a TagGap. The helpers pass npos through, so a missing delimiter leaves the later
 * fields unfound instead of failing.
 */
#include "counter_tag.h"

#include "utf8_text.h"

#include <algorithm>

namespace tally {

namespace {

constexpr auto npos = std::string_view::npos;

// The text from `begin` to `end`, each found after the delimiter named beside it; a missing
// delimiter leaves the field not found.
TagField fieldBetween(std::string_view text, std::size_t begin, const char *opening,
                      std::size_t end, const char *closing) {
    // A missing opening delimiter gives an empty, unfound field naming that opening; a missing or
    // misplaced closing one keeps the rest of the text but names the closing delimiter. In "c:1|9"
    // with no ",", the to field is "9", not found, looking for ",".
    if (begin == npos || begin > text.size())
        return {std::string_view(), false, opening};
    if (end == npos || end < begin)
        return {text.substr(begin), false, closing};
    return {text.substr(begin, end - begin), true, ""};
}

// A find that tolerates npos, so a search chained off a delimiter that was never found stays npos.
std::size_t findFrom(std::string_view text, char c, std::size_t from) {
    return from == npos || from > text.size() ? npos : text.find(c, from);
}

// Keeps npos as npos instead of wrapping it round to a small position.
std::size_t after(std::size_t position, std::size_t distance = 1) {
    return position == npos ? npos : position + distance;
}

std::size_t nthComma(std::string_view text, std::size_t from, int n) {
    std::size_t position = from;
    for (int k = 0; k < n; ++k) {
        // The first search starts at `from` itself and each later one just past the previous
        // comma; an n of 3 finds the comma that opens a counter's repeat field.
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
    // With no character after "[" there is no mark, and so no start line.
    if (bracket == npos || bracket + 1 >= text.size())
        return npos;
    // Skips the "[", the mark's bytes as utf8CharLength counts them, and the separator: in "[*,3"
    // the start line begins at "3".
    return bracket + 1 + utf8CharLength(text, bracket + 1) + 1;
}

template <typename Field> TagGap gapAt(Field field, const char *lookedFor) {
    // The field enum's value becomes TagGap::order, so ListField and CounterField share one int.
    return {static_cast<int>(field), lookedFor};
}

// The start line follows the mark and its ",".
bool startLineSeparated(std::string_view text, std::size_t startLine) {
    // Checking the byte before the start line confirms that the separator was a ","; the bound
    // check covers a mark at the very end of the text.
    return startLine != npos && startLine <= text.size() && text[startLine - 1] == ',';
}

// Reads a counter tag as written, each field ending where the next one's delimiter stands:
// the delimiters of the head come before the "[", the block's commas before its "]".
std::optional<TagGap> firstCounterGap(std::string_view text, std::size_t openingLength) {
    const std::size_t bracket = findFrom(text, '[', openingLength);
    const std::size_t bar = findFrom(text, '|', openingLength);
    // The head's "|" and "," count only when they come before "[", so a "|" inside the block does
    // not stand in for one missing from the head.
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
    // The block's commas count only before its "]"; a missing "]" is reported last, after both
    // commas were found.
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
    // Checked in writing order: "(", ")", "[", the "," after the mark, then "]".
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
    // With no end tag looked for, the place closes just past the first "]" at or after the tag's
    // start.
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
    // Resuming one byte past each start, not past the whole tag, also finds openings that overlap
    // or sit inside an earlier tag.
    for (std::size_t begin = templateText.find(opening); begin != npos;
         begin = templateText.find(opening, begin + 1)) {
        FoundTag tag;
        tag.begin = begin;
        const std::size_t body = begin + opening.size();
        tag.kind = tagKindOf(templateText.substr(body));
        tag.isList = tag.kind == TagKind::List || tag.kind == TagKind::NamedList;
        // The end tag is searched for from this tag's body with no stop at the next tag, so two
        // tags before one end tag both end at it.
        const std::size_t endTagAt = endTag.empty() ? npos : templateText.find(endTag, body);
        tag.end = endTagAt == npos ? npos : endTagAt + endTag.size();
        // Tags are numbered from 1 in the order found.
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
    // Each of these is the first of its kind after the opening, not after the previous delimiter;
    // in "c:1|9,2[*,1,3,4]" the bar is at 3, the comma at 5 and the "[" at 7, giving from "1", to
    // "9" and step "2".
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
    // Repeat and zeros are located by counting commas from the opening: in the same tag the third
    // comma is at 11 and the fourth at 13, so repeat is "3" and zeros runs from 14 to the "]" at
    // 15, giving "4".
    const std::size_t third = nthComma(tagText, openingLength, 3);
    const std::size_t fourth = findFrom(tagText, ',', after(third));
    fields.repeat = fieldBetween(tagText, after(third), ",", fourth, ",");
    fields.zeros =
        fieldBetween(tagText, after(fourth), ",", findFrom(tagText, ']', after(fourth)), "]");
    // The gap is worked out apart from the fields, so a field may read as found while an earlier
    // delimiter is reported missing.
    fields.gap = firstCounterGap(tagText, openingLength);
    fields.place = place;
    return fields;
}

ListTagText splitListTag(std::string_view tagText, std::size_t openingLength,
                         const TagPlace &place) {
    ListTagText fields;
    const std::size_t open = findFrom(tagText, '(', openingLength);
    const std::size_t close = findFrom(tagText, ')', after(open));
    // `named` is left false here.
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

namespace {

struct KindWord {
    TagKind kind;
    std::string_view word; // with its "("
};

constexpr KindWord kKindWords[] = {
    {TagKind::Date, "date("},
    {TagKind::Time, "time("},
    {TagKind::Expression, "expr("},
    {TagKind::NamedList, "list("},
};

// Where a kind tag's body ends: the last ")" before the block's "[".
std::size_t bodyClose(std::string_view text, std::size_t bodyBegin, std::size_t bracket) {
    if (bracket == npos)
        return npos;
    // rfind on the text before "[" takes the last ")", so a ")" inside a formula stays in the
    // body; a ")" before the body's start is ignored.
    const std::size_t close = text.substr(0, bracket).rfind(')');
    return close == npos || close < bodyBegin ? npos : close;
}

std::optional<TagGap> firstKindGap(std::string_view head, std::string_view text,
                                   std::size_t bracket, std::size_t close) {
    // The block and the body's ")" are checked first, since they bound the head; the head passed
    // in holds only the body.
    if (bracket == npos)
        return gapAt(CounterField::Mark, "[");
    if (close == npos)
        return gapAt(CounterField::Mark, ")");
    const std::size_t bar = head.find('|');
    if (bar == npos)
        return gapAt(CounterField::To, "|");
    if (head.find(',', bar + 1) == npos)
        return gapAt(CounterField::Step, ",");
    const std::size_t startLine = startLineAfterMark(text, bracket);
    if (!startLineSeparated(text, startLine))
        return gapAt(CounterField::StartLine, ",");
    const std::size_t second = findFrom(text, ',', startLine);
    const std::size_t end = findFrom(text, ']', startLine);
    if (second == npos || (end != npos && second > end))
        return gapAt(CounterField::Repeat, ",");
    const std::size_t third = findFrom(text, ',', second + 1);
    if (third == npos || (end != npos && third > end))
        return gapAt(CounterField::Zeros, ",");
    // The "]" is looked for from the third comma on, so any commas after it belong to the format.
    if (findFrom(text, ']', third) == npos)
        return gapAt(CounterField::Zeros, "]");
    return std::nullopt;
}

} // namespace

TagKind tagKindOf(std::string_view body) {
    // "add" is tested before the kind words and needs no "(".
    if (body.substr(0, 3) == "add")
        return TagKind::List;
    for (const KindWord &kind : kKindWords) {
        if (body.substr(0, kind.word.size()) == kind.word)
            return kind.kind;
    }
    return TagKind::Counter;
}

std::size_t kindWordLength(TagKind kind) {
    for (const KindWord &word : kKindWords) {
        if (word.kind == kind)
            return word.word.size();
    }
    // Counter and List have no kind word, so they give 0.
    return 0;
}

KindTagText splitKindTag(std::string_view tagText, std::size_t openingLength, TagKind kind,
                         const TagPlace &place) {
    KindTagText fields;
    fields.kind = kind;
    fields.place = place;
    // Clamped so that a tag shorter than its kind word gives an empty body instead of a start past
    // the text.
    const std::size_t bodyBegin = std::min(tagText.size(), openingLength + kindWordLength(kind));
    const std::size_t bracket = findFrom(tagText, '[', bodyBegin);
    const std::size_t close = bodyClose(tagText, bodyBegin, bracket);
    // With no ")" before "[", the body runs to the "[", or to the tag's end when there is neither.
    const std::size_t bodyEnd = close == npos ? std::min(bracket, tagText.size()) : close;
    // Fields are views into the whole tag, so their offsets stay the tag's.
    std::string_view head = tagText.substr(0, bodyEnd);
    if (kind == TagKind::Expression) {
        // Only the first ";" counts: everything after it up to the body's end is the formula, and
        // the head is cut there, so the step ends at the ";".
        const std::size_t semicolon = findFrom(head, ';', bodyBegin);
        fields.formula = fieldBetween(tagText, after(semicolon), ";", bodyEnd, ")");
        if (semicolon != npos)
            head = head.substr(0, semicolon);
    }
    CounterTagText &counter = fields.counter;
    const std::size_t bar = findFrom(head, '|', bodyBegin);
    const std::size_t comma = findFrom(head, ',', after(bar));
    counter.from = fieldBetween(head, bodyBegin, "", bar, "|");
    counter.to = fieldBetween(head, after(bar), "|", comma, ",");
    // The step runs to the end of the head, which always exists, so it is found whenever its ","
    // is.
    counter.step = fieldBetween(head, after(comma), ",", head.size(), ")");
    counter.mark = markAfter(tagText, bracket);
    const std::size_t startLineBegin = startLineAfterMark(tagText, bracket);
    const std::size_t second = findFrom(tagText, ',', startLineBegin);
    counter.startLine = fieldBetween(tagText, startLineBegin, "[", second, ",");
    const std::size_t third = findFrom(tagText, ',', after(second));
    counter.repeat = fieldBetween(tagText, after(second), ",", third, ",");
    counter.zeros =
        fieldBetween(tagText, after(third), ",", findFrom(tagText, ']', after(third)), "]");
    counter.gap =
        firstKindGap(head.substr(std::min(bodyBegin, head.size())), tagText, bracket, close);
    counter.place = place;
    return fields;
}

std::vector<std::string_view> splitListItems(std::string_view items) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    // Items keep their blanks; "a,,b" gives "a", "" and "b".
    for (std::size_t comma = items.find(','); comma != npos; comma = items.find(',', start)) {
        result.push_back(items.substr(start, comma - start));
        start = comma + 1;
    }
    result.push_back(items.substr(start));
    return result;
}

} // namespace tally
