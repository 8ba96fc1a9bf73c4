#pragma once

#include <string_view>

namespace tally {

// Every field a run reads, as its errors name it. The tag fields of a template and the counter
// fields of Insert and Replace share their ids; the caller knows which it ran.
enum class FieldId {
    // A template's tag, and Insert's and Replace's counter.
    From,
    To,
    Step,
    Mark,
    StartLine,
    RepeatEach,
    Zeros,
    Items,
    Format,
    Formula,
    // Generate.
    LineCount,
    EndTag,
    // Insert, Replace and Update.
    Position,
    Skip,
    AfterText,
    SearchText,
    // Update.
    FindFrom,
    FindTo,
    FindStep,
    FindZeros,
    FindRepeatEach,
    ReplaceFrom,
    ReplaceTo,
    ReplaceStep,
    ReplaceZeros,
    ReplaceRepeatEach,
    DeleteCount,
    // The command line's part of the text.
    Lines,
    Columns,
};

inline constexpr int kFieldIdCount = static_cast<int>(FieldId::Columns) + 1;

// The English name the command line's messages give the field ("search text", "zeros").
std::string_view fieldName(FieldId field);

} // namespace tally
