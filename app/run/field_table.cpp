/*
 * Holds the static table that ties each field an operation reads to the caption the user sees and
 * to the object name of the window control holding it, and looks rows up by operation and field.
 * Captions stay in English here: QT_TRANSLATE_NOOP only marks them for the translation tools under
 * the "FailureMessages" context, so a caller translates them when it shows them. fieldRows hands
 * out the whole table, and findFieldRow returns a single row.
 */
#include "field_table.h"

#include <QtGlobal>

namespace tally::app {

namespace {

using tally::FieldId;

// Short names that keep each table row on one or two lines.
constexpr Operation kGenerate = Operation::Generate;
constexpr Operation kInsert = Operation::Insert;
constexpr Operation kReplace = Operation::Replace;
constexpr Operation kUpdate = Operation::Update;

// Rows are grouped by operation, and the same FieldId appears under several operations with its
// own caption and control. For example, From is "from" on Generate but "From" on Insert and
// Replace, so a row is identified only by the pair. Every Generate tag field names Gen_eMainEdit,
// the one control holding the template. A field added to an operation's page needs a row here, or
// findFieldRow returns null for it.
const FieldRow kRows[] = {
    {kGenerate, FieldId::LineCount, QT_TRANSLATE_NOOP("FailureMessages", "Number of rows"),
     "Gen_eCountString"},
    {kGenerate, FieldId::EndTag, QT_TRANSLATE_NOOP("FailureMessages", "Tag for counter"),
     "Gen_eTegCounter_End"},
    // The fields of the template's tags: the user knows them by their place in the tag.
    {kGenerate, FieldId::From, QT_TRANSLATE_NOOP("FailureMessages", "from"), "Gen_eMainEdit"},
    {kGenerate, FieldId::To, QT_TRANSLATE_NOOP("FailureMessages", "to"), "Gen_eMainEdit"},
    {kGenerate, FieldId::Step, QT_TRANSLATE_NOOP("FailureMessages", "step"), "Gen_eMainEdit"},
    {kGenerate, FieldId::StartLine,
     QT_TRANSLATE_NOOP("FailureMessages", "the line number from which to start"), "Gen_eMainEdit"},
    {kGenerate, FieldId::RepeatEach,
     QT_TRANSLATE_NOOP("FailureMessages", "repeat each counter number"), "Gen_eMainEdit"},
    {kGenerate, FieldId::Zeros, QT_TRANSLATE_NOOP("FailureMessages", "the alignment of zeros"),
     "Gen_eMainEdit"},
    {kGenerate, FieldId::Items, QT_TRANSLATE_NOOP("FailureMessages", "list items"),
     "Gen_eMainEdit"},
    {kGenerate, FieldId::Format, QT_TRANSLATE_NOOP("FailureMessages", "date format"),
     "Gen_eMainEdit"},
    {kGenerate, FieldId::Formula, QT_TRANSLATE_NOOP("FailureMessages", "formula"), "Gen_eMainEdit"},

    {kInsert, FieldId::Position, QT_TRANSLATE_NOOP("FailureMessages", "Number of position"),
     "Ins_ePosition"},
    {kInsert, FieldId::AfterText, QT_TRANSLATE_NOOP("FailureMessages", "After the text"),
     "Ins_eWithText"},
    {kInsert, FieldId::Skip, QT_TRANSLATE_NOOP("FailureMessages", "Skip found"), "Ins_eStartFrom"},
    {kInsert, FieldId::From, QT_TRANSLATE_NOOP("FailureMessages", "From"), "Ins_eFrom"},
    {kInsert, FieldId::To, QT_TRANSLATE_NOOP("FailureMessages", "To"), "Ins_eTo"},
    {kInsert, FieldId::Step, QT_TRANSLATE_NOOP("FailureMessages", "Step"), "Ins_eStep"},
    {kInsert, FieldId::Zeros, QT_TRANSLATE_NOOP("FailureMessages", "Zeros"), "Ins_eZeros"},
    {kInsert, FieldId::RepeatEach, QT_TRANSLATE_NOOP("FailureMessages", "Repeat for each"),
     "Ins_eRepeat"},

    {kReplace, FieldId::Position, QT_TRANSLATE_NOOP("FailureMessages", "Search from pos."),
     "Replace_ePosition"},
    {kReplace, FieldId::SearchText, QT_TRANSLATE_NOOP("FailureMessages", "Search"),
     "Replace_eSearch"},
    {kReplace, FieldId::AfterText, QT_TRANSLATE_NOOP("FailureMessages", "After the text"),
     "Replace_eWithText"},
    {kReplace, FieldId::Skip, QT_TRANSLATE_NOOP("FailureMessages", "Skip found"),
     "Replace_eStartFrom"},
    {kReplace, FieldId::From, QT_TRANSLATE_NOOP("FailureMessages", "From"), "Replace_eFrom"},
    {kReplace, FieldId::To, QT_TRANSLATE_NOOP("FailureMessages", "To"), "Replace_eTo"},
    {kReplace, FieldId::Step, QT_TRANSLATE_NOOP("FailureMessages", "Step"), "Replace_eStep"},
    {kReplace, FieldId::Zeros, QT_TRANSLATE_NOOP("FailureMessages", "Zeros"), "Replace_eZeros"},
    {kReplace, FieldId::RepeatEach, QT_TRANSLATE_NOOP("FailureMessages", "Repeat for each"),
     "Replace_eRepeat"},

    {kUpdate, FieldId::Position, QT_TRANSLATE_NOOP("FailureMessages", "Search from pos."),
     "Update_ePosition"},
    {kUpdate, FieldId::Skip, QT_TRANSLATE_NOOP("FailureMessages", "Skip counter"),
     "Update_eStartFrom"},
    {kUpdate, FieldId::FindFrom, QT_TRANSLATE_NOOP("FailureMessages", "Search: From"),
     "Update_Find_eFrom"},
    {kUpdate, FieldId::FindTo, QT_TRANSLATE_NOOP("FailureMessages", "Search: To"),
     "Update_Find_eTo"},
    {kUpdate, FieldId::FindStep, QT_TRANSLATE_NOOP("FailureMessages", "Search: Step"),
     "Update_Find_eStep"},
    {kUpdate, FieldId::FindZeros, QT_TRANSLATE_NOOP("FailureMessages", "Search: Zeros"),
     "Update_eZerosS"},
    {kUpdate, FieldId::FindRepeatEach,
     QT_TRANSLATE_NOOP("FailureMessages", "Search: Repeat for each"), "Update_eRepeatS"},
    {kUpdate, FieldId::ReplaceFrom, QT_TRANSLATE_NOOP("FailureMessages", "Replace: From"),
     "Update_Replace_eFrom"},
    {kUpdate, FieldId::ReplaceTo, QT_TRANSLATE_NOOP("FailureMessages", "Replace: To"),
     "Update_Replace_eTo"},
    {kUpdate, FieldId::ReplaceStep, QT_TRANSLATE_NOOP("FailureMessages", "Replace: Step"),
     "Update_Replace_eStep"},
    {kUpdate, FieldId::ReplaceZeros, QT_TRANSLATE_NOOP("FailureMessages", "Replace: Zeros"),
     "Update_eZeros"},
    {kUpdate, FieldId::ReplaceRepeatEach,
     QT_TRANSLATE_NOOP("FailureMessages", "Replace: Repeat for each"), "Update_eRepeatR"},
    {kUpdate, FieldId::DeleteCount, QT_TRANSLATE_NOOP("FailureMessages", "Delete"),
     "Update_eAddText"},
    {kUpdate, FieldId::AfterText, QT_TRANSLATE_NOOP("FailureMessages", "After the text"),
     "Update_eWithText"},
};

} // namespace

// The span covers the whole static array, so it stays valid for the program's life and its size is
// the number of rows listed.
std::span<const FieldRow> fieldRows() {
    return kRows;
}

// Linear search in table order: the first row matching both the operation and the field wins, so a
// second row with the same pair would never be returned here, though fieldRows would still list
// it.
const FieldRow *findFieldRow(Operation operation, tally::FieldId field) {
    for (const FieldRow &row : kRows) {
        if (row.operation == operation && row.field == field)
            return &row;
    }
    // Null when the pair has no row, e.g. Generate with FieldId::Position, which only Insert,
    // Replace and Update list.
    return nullptr;
}

} // namespace tally::app
