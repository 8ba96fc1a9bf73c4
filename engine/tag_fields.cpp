/*
 * Converts the text fields of counter and list tags into values and turns each failure into a
 * FieldError placed at the tag. Each public converter picks the field's text and its FieldId and
 * hands a converter to convertTagField. convertTagField reports an unfound field as missing,
 * otherwise runs the converter. On failure, a gap in the tag (a delimiter not found) at or just
 * after the field is reported in place of the field's own problem. A step written with a
 * multiplication marker is read here as a growth factor, and a named list is looked up before its
 * items are split.
 */
#include "tag_fields.h"

#include "calendar_names.h"
#include "number_text.h"

namespace tally {

namespace {

// The return after each switch covers a value outside the enumerators.
FieldId idOf(CounterField field) {
    switch (field) {
    case CounterField::From:
        return FieldId::From;
    case CounterField::To:
        return FieldId::To;
    case CounterField::Step:
        return FieldId::Step;
    case CounterField::Mark:
        return FieldId::Mark;
    case CounterField::StartLine:
        return FieldId::StartLine;
    case CounterField::Repeat:
        return FieldId::RepeatEach;
    case CounterField::Zeros:
        return FieldId::Zeros;
    }
    return FieldId::Mark;
}

FieldId idOf(ListField field) {
    switch (field) {
    case ListField::Items:
        return FieldId::Items;
    case ListField::Mark:
        return FieldId::Mark;
    case ListField::StartLine:
        return FieldId::StartLine;
    }
    return FieldId::Mark;
}

// Mark and Zeros both end at tag.zeros.
const TagField &fieldOf(const CounterTagText &tag, CounterField field) {
    switch (field) {
    case CounterField::From:
        return tag.from;
    case CounterField::To:
        return tag.to;
    case CounterField::Step:
        return tag.step;
    case CounterField::StartLine:
        return tag.startLine;
    case CounterField::Repeat:
        return tag.repeat;
    case CounterField::Mark: // one character, never converted
    case CounterField::Zeros:
        break;
    }
    return tag.zeros;
}

// A gap at the field, or at the delimiter that should have ended it, spoils the field's text;
// a field that was not found at all is always down to the first gap.
bool spoiledByGap(const std::optional<TagGap> &gap, int order, const TagField &field) {
    // The orders compare as numbers: for a field of order 2, a gap of order 0 to 3 spoils it and
    // one of order 4 does not.
    return gap && (!field.found || gap->order <= order + 1);
}

// Converts the field of a tag with `convert(text, id)`, reporting a failure in the tag's
// place.
template <typename Field, typename Tag, typename Convert>
auto convertTagField(const Tag &tag, Field which, const TagField &field, Convert convert) {
    const FieldId id = idOf(which);
    try {
        // Thrown inside the try so that the catch can still report a gap in its place.
        if (!field.found)
            throw FieldError(id, "", FieldProblem::Missing, field.lookedFor);
        return convert(field.text, id);
    } catch (const FieldError &error) {
        // The gap's order is cast back to the field enum, which names the delimiter's field; the
        // field's own text is dropped, since the gap spoiled it.
        if (spoiledByGap(tag.gap, static_cast<int>(which), field))
            throw FieldError(idOf(static_cast<Field>(tag.gap->order)), "", FieldProblem::Missing,
                             tag.gap->lookedFor, tag.place);
        // Otherwise the same error is raised again with the tag's place.
        throw error.inTag(tag.place);
    }
}

} // namespace

std::int32_t tagNumber(const CounterTagText &tag, CounterField field) {
    return convertTagField(tag, field, fieldOf(tag, field), requireSignedNumber);
}

std::int32_t tagPlainNumber(const CounterTagText &tag, CounterField field) {
    return convertTagField(tag, field, fieldOf(tag, field), requirePlainNumber);
}

CounterFormat tagCounterFormat(const CounterTagText &tag) {
    return convertTagField(tag, CounterField::Zeros, tag.zeros, requireCounterFormat);
}

std::optional<std::int32_t> tagGrowthFactor(const CounterTagText &tag) {
    std::string_view step = tag.step.text;
    if (!tag.step.found)
        return std::nullopt;
    // U+00D7 takes two bytes in UTF-8, against one byte for 'x' or '*'.
    if (step.substr(0, 2) == "\u00d7")
        step.remove_prefix(2);
    else if (!step.empty() && (step.front() == 'x' || step.front() == '*'))
        step.remove_prefix(1);
    else
        return std::nullopt;
    // A marker alone stays a step that is not a number, as it always was.
    if (step.empty() || step.front() < '0' || step.front() > '9')
        return std::nullopt;
    // "×3" gives 3. "x1", "x0" or a factor that does not parse is refused, while "x" alone or "xy"
    // is not a growth step at all.
    const std::optional<std::int32_t> factor = parsePlainNumber(step);
    if (!factor || *factor < 2)
        throw FieldError::badValue(FieldId::Step, std::string(tag.step.text),
                                   "a growing step is \u00d7 and a whole number 2 or more",
                                   tag.place);
    return factor;
}

std::int32_t listStartLine(const ListTagText &tag) {
    return convertTagField(tag, ListField::StartLine, tag.startLine, requirePlainNumber);
}

std::vector<std::string_view> listItems(const ListTagText &tag) {
    // A named list's text is a list name; namedListItems gives that list's item text, and an empty
    // result means the name is unknown. The converter ignores the field id.
    return convertTagField(tag, ListField::Items, tag.items, [&](std::string_view items, FieldId) {
        if (!tag.named)
            return splitListItems(items);
        const std::string_view named = namedListItems(items);
        if (named.empty())
            throw FieldError::badValue(FieldId::Items, std::string(items),
                                       "not a ready list: " + std::string(namedListNames()),
                                       tag.place);
        return splitListItems(named);
    });
}

// Reports the gap's delimiter directly, without converting any field; tag.gap must hold a value.
void throwTagGap(const CounterTagText &tag) {
    throw FieldError(idOf(static_cast<CounterField>(tag.gap->order)), "", FieldProblem::Missing,
                     tag.gap->lookedFor, tag.place);
}

// Nothing is converted here; the field's text is copied into the error with the tag's place.
FieldError tagFieldError(const CounterTagText &tag, CounterField field, FieldProblem problem) {
    return FieldError(idOf(field), std::string(fieldOf(tag, field).text), problem, {}, tag.place);
}

} // namespace tally
