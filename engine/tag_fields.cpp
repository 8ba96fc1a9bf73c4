#include "tag_fields.h"

#include "number_text.h"

namespace tally {

namespace {

const char *nameOf(CounterField field) {
    switch (field) {
    case CounterField::From:
        return "from";
    case CounterField::To:
        return "to";
    case CounterField::Step:
        return "step";
    case CounterField::Mark:
        return "mark";
    case CounterField::StartLine:
        return "start line";
    case CounterField::Repeat:
        return "repeat each";
    case CounterField::Zeros:
        return "zeros";
    }
    return "";
}

const char *nameOf(ListField field) {
    switch (field) {
    case ListField::Items:
        return "items";
    case ListField::Mark:
        return "mark";
    case ListField::StartLine:
        return "start line";
    }
    return "";
}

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
    return gap && (!field.found || gap->order <= order + 1);
}

// Converts the field of a tag with `convert(text, name)`, reporting a failure in the tag's
// place.
template <typename Field, typename Tag, typename Convert>
auto convertTagField(const Tag &tag, Field which, const TagField &field, Convert convert) {
    const char *const name = nameOf(which);
    try {
        if (!field.found)
            throw FieldError(name, "", FieldProblem::Missing, field.lookedFor);
        return convert(field.text, name);
    } catch (const FieldError &error) {
        if (spoiledByGap(tag.gap, static_cast<int>(which), field))
            throw FieldError(nameOf(static_cast<Field>(tag.gap->order)), "", FieldProblem::Missing,
                             tag.gap->lookedFor, tag.place);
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

std::int32_t listStartLine(const ListTagText &tag) {
    return convertTagField(tag, ListField::StartLine, tag.startLine, requirePlainNumber);
}

std::vector<std::string_view> listItems(const ListTagText &tag) {
    return convertTagField(
        tag, ListField::Items, tag.items,
        [](std::string_view items, const char *) { return splitListItems(items); });
}

FieldError tagFieldError(const CounterTagText &tag, CounterField field, FieldProblem problem) {
    return FieldError(nameOf(field), std::string(fieldOf(tag, field).text), problem, {}, tag.place);
}

} // namespace tally
