/*
 * Maps each FieldId to the English name that the command line's messages give it, with one case
 * per enumerator. Ids shared by a template's tag and the Insert or Replace counter get one name,
 * so "from" stands for either. The views point at string literals and stay valid for the whole
 * program.
 */
#include "field_id.h"

namespace tally {

std::string_view fieldName(FieldId field) {
    switch (field) {
    case FieldId::From:
        return "from";
    case FieldId::To:
        return "to";
    case FieldId::Step:
        return "step";
    case FieldId::Mark:
        return "mark";
    case FieldId::StartLine:
        return "start line";
    case FieldId::RepeatEach:
        return "repeat each";
    case FieldId::Zeros:
        return "zeros";
    case FieldId::Items:
        return "items";
    case FieldId::Format:
        return "format";
    case FieldId::Formula:
        return "formula";
    case FieldId::LineCount:
        return "line count";
    case FieldId::EndTag:
        return "end tag";
    case FieldId::Position:
        return "position";
    case FieldId::Skip:
        return "skip";
    case FieldId::AfterText:
        return "after text";
    case FieldId::SearchText:
        return "search text";
    case FieldId::FindFrom:
        return "find from";
    case FieldId::FindTo:
        return "find to";
    case FieldId::FindStep:
        return "find step";
    case FieldId::FindZeros:
        return "find zeros";
    case FieldId::FindRepeatEach:
        return "find repeat each";
    case FieldId::ReplaceFrom:
        return "replace from";
    case FieldId::ReplaceTo:
        return "replace to";
    case FieldId::ReplaceStep:
        return "replace step";
    case FieldId::ReplaceZeros:
        return "replace zeros";
    case FieldId::ReplaceRepeatEach:
        return "replace repeat each";
    case FieldId::DeleteCount:
        return "delete count";
    case FieldId::Lines:
        return "lines";
    case FieldId::Columns:
        return "columns";
    }
    // Reached only when `field` holds a value that no enumerator has, such as an integer cast to
    // FieldId; the caller then gets an empty name.
    return "";
}

} // namespace tally
