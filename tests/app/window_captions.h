/*
 * Holds the window's captions and drop-down item lists in Russian and English, keyed by control
 * name, for tests to compare with what the window shows. Each CaptionRow pairs a control with
 * where its caption goes, its own text or its page tab, and both language strings. ItemsRow holds
 * the three items of a list in each language. languageText picks one string of a pair for the
 * interface language. Two macros spell the shared item lists once and are undefined after use, so
 * files that include this header never see them.
 */
#pragma once

#include "interface_language.h"

#include <QString>

using namespace tally::app;

// The window's captions in both languages, exactly as they show, leading blanks included.

enum class CaptionTarget {
    Text,        // caption of a label, button or check box, or the text of an edit field
    PageCaption, // the tab of a page of `Tabs`
};

// One caption of one control; `target` decides whether the strings are matched against the
// control's text or against the tab of its page.
struct CaptionRow {
    const char *control;
    CaptionTarget target;
    // Both strings are UTF-8 literals, since languageText decodes them with QString::fromUtf8;
    // text in another encoding would come out garbled.
    const char *russian;
    const char *english;
};

// Exactly three items per language; a row given fewer gets null pointers in the remaining slots,
// and a row given a fourth does not compile.
struct ItemsRow {
    const char *control;
    const char *russian[3];
    const char *english[3];
};

// Any language other than Russian takes the English string; for the bHelp row, English gives
// "Help" and Russian gives "Помощь".
inline QString languageText(const char *russian, const char *english, InterfaceLanguage language) {
    return QString::fromUtf8(language == InterfaceLanguage::Russian ? russian : english);
}

namespace window_captions {

using T = CaptionTarget;

// An inline variable, so every file that includes this header shares one array. The bLang row
// holds the name of the language the button switches to, so the Russian interface shows "English"
// and the English one shows "Русский". The same caption may repeat under several controls, as on
// the Insert and Replace pages.
inline const CaptionRow kCaptions[] = {
    // Frame.
    {"bLang", T::Text, "English", "Русский"},
    {"bHelp", T::Text, "Помощь", "Help"},
    {"bClear", T::Text, "Очистить", "Clear"},
    {"bUndo", T::Text, "Отменить", "Undo"},
    {"bStop", T::Text, "Стоп", "Stop"},
    // Generate page.
    {"Gen_Tab", T::PageCaption, "Генерировать", "Generation"},
    {"Gen_bGeneration", T::Text, "Генерировать", "Generation"},
    {"Gen_bAddCount", T::Text, "Добавить счетчик", "Add counter"},
    {"Gen_bCountingLines", T::Text, "Подсчет строк", "Counting rows"},
    {"Gen_bExamples", T::Text, "Примеры", "Examples"},
    {"Gen_lCountString", T::Text, "Количество строк:", "     Number of rows:"},
    {"Gen_lTegCounter", T::Text, "Тег для счетчика:", "     Tag for counter:"},
    {"lTagAdd", T::Text, "Тег для добавления:", "           Tag for adding:"},
    // Insert at position page.
    {"Ins_Tab", T::PageCaption, "Вставить с позиции", "Insert to position"},
    {"Ins_bInsertToPos", T::Text, "Вставить с позиции", "Insert to position"},
    {"Ins_lPosition", T::Text, "Номер позиции:", "Number of position:"},
    {"Ins_lWithText", T::Text, "После текста:", "After the text:"},
    {"Ins_lStartFrom", T::Text, "Пропустить:", "Skip found:"},
    {"Ins_lAddText", T::Text, "Добавить:", "    Add text:"},
    {"Ins_eAddText", T::Text, "текст <s> текст", "text <s> text"},
    {"Ins_lFrom", T::Text, "От:", "From:"},
    {"Ins_lStep", T::Text, "Шаг:", "Step:"},
    {"Ins_lTypeCounter", T::Text, "Счетчик:", "Counter:"},
    {"Ins_lZeros", T::Text, "Нули:", "Zeros:"},
    {"Ins_lRepeat", T::Text, "Повтор каждого:", "Repeat for each:"},
    {"Ins_CheckReset", T::Text, "Сброс при разрыве", "Reset at break"},
    // Find and replace page.
    {"Replace_Tab", T::PageCaption, "Найти и заменить", "Search and replace"},
    {"Replace_bSReplace", T::Text, "Найти и заменить", "Search and replace"},
    {"Replace_lSearch", T::Text, "Найти:", "Search:"},
    {"Replace_lPosition", T::Text, "Поиск с позиции:", "Search from pos.:"},
    {"Replace_lWithText", T::Text, "После текста:", "After the text:"},
    {"Replace_lStartFrom", T::Text, "Пропустить:", "Skip found:"},
    {"Replace_lAddText", T::Text, "Добавить:", "    Add text:"},
    {"Replace_eAddText", T::Text, "текст <s> текст", "text <s> text"},
    {"Replace_lFrom", T::Text, "От:", "From:"},
    {"Replace_lStep", T::Text, "Шаг:", "Step:"},
    {"Replace_lTypeCounter", T::Text, "Счетчик:", "Counter:"},
    {"Replace_lZeros", T::Text, "Нули:", "Zeros:"},
    {"Replace_lRepeat", T::Text, "Повтор каждого:", "Repeat for each:"},
    {"Replace_lRecursion", T::Text, "Нумерация:", "Numbering:"},
    // Update counter page.
    {"Update_Tab", T::PageCaption, "Обновить счетчик", "Update counter"},
    {"Update_bUpdate", T::Text, "Обновить", "Update"},
    {"Update_lPosition", T::Text, "Поиск с позиции:", "Search from pos.:"},
    {"Update_lWithText", T::Text, "После текста:", "After the text:"},
    {"Update_lStartFrom", T::Text, "Пропустить:", "Skip counter:"},
    {"Update_lAddText", T::Text, "Добавить:", "  Add text:"},
    {"Update_eAddText", T::Text, "текст <s> текст", "text <s> text"},
    {"Update_lFind", T::Text, "Найти:", "Search:"},
    {"Update_lReplace", T::Text, "Заменить:", "Replace:"},
    {"Update_Find_lFrom", T::Text, "От:", "From:"},
    {"Update_Replace_lFrom", T::Text, "От:", "From:"},
    {"Update_Find_lStep", T::Text, "Шаг:", "Step:"},
    {"Update_Replace_lStep", T::Text, "Шаг:", "Step:"},
    {"Update_lTypeCounterS", T::Text, "Счетчик:", "Counter:"},
    {"Update_lTypeCounterR", T::Text, "Счетчик:", "Counter:"},
    {"Update_lZerosS", T::Text, "Нули:", "Zeros:"},
    {"Update_lZeros", T::Text, "Нули:", "Zeros:"},
    {"Update_lRepeatS", T::Text, "Повтор каждого:", "Repeat for each:"},
    {"Update_lRepeatR", T::Text, "Повтор каждого:", "Repeat for each:"},
    {"Update_lRecursion", T::Text, "Нумерация:", "Numbering:"},
    {"Update_CheckDelete", T::Text, "Удалять", "Remove"},
};

// Expands to two brace lists, one filling `russian` and the other filling `english` of an
// ItemsRow, so one macro supplies both members at once.
#define END_MODES                                                                                  \
    {"Не повторять", "Повторять", "Инверсия"}, {                                                   \
        "Not repeat", "Repeat", "Inversion"                                                        \
    }
// Follows the same two-list shape as END_MODES, with the three numbering choices in each language.
#define NUMBERING_MODES                                                                            \
    {"Единожды", "В столбец", "В строку"}, {                                                       \
        "Once", "In column", "In row"                                                              \
    }

// Rows that share a macro share identical items: the counter-type lists all use END_MODES, and
// both numbering lists use NUMBERING_MODES.
inline const ItemsRow kItemLists[] = {
    {"Ins_cbTypeCounter", END_MODES},         {"Replace_cbTypeCounter", END_MODES},
    {"Replace_cbRecursion", NUMBERING_MODES}, {"Update_cbRecursion", NUMBERING_MODES},
    {"Update_cbTypeCounterS", END_MODES},     {"Update_cbTypeCounterR", END_MODES},
};

#undef END_MODES
#undef NUMBERING_MODES

} // namespace window_captions
