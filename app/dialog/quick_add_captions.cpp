/*
 * Builds one fixed set of quick-add dialog captions per interface language and hands out a
 * reference to the matching set. Each set is brace-initialized by position, so its values must
 * follow the field order of QuickAddCaptions: the lone integer lands in fromFieldLeft, and the
 * three-item list becomes markItems. Each set is built once, on first use, and lives until the
 * program ends, so the returned references stay valid.
 */
#include "quick_add_captions.h"

namespace {

QuickAddCaptions russianCaptions() {
    // Russian puts the From field at 39, four less than the English 43, to fit its shorter label.
    return {
        QStringLiteral("Тип"),
        QStringLiteral("Счетчик"),
        QStringLiteral("Набор текста"),
        QStringLiteral("Добавить"),
        QStringLiteral("Закрыть"),
        QStringLiteral("Очистить"),
        QStringLiteral("Счетчик"),
        QStringLiteral("От:"),
        39,
        QStringLiteral("До:"),
        QStringLiteral("Шаг:"),
        QStringLiteral("Выровнять нулями:"),
        QStringLiteral("Повтор каджого:"),
        QStringLiteral("Набор текста"),
        QStringLiteral("Этот,текст,должен,быть,добавлен"),
        QStringLiteral("Общие параметры"),
        {QStringLiteral("Не повторять"), QStringLiteral("Повторять"),
         QStringLiteral("Повторяющая инверсия")},
        QStringLiteral("Начинать с:"),
    };
}

QuickAddCaptions englishCaptions() {
    return {
        QStringLiteral("Type"),
        QStringLiteral("Counter"),
        QStringLiteral("List of text"),
        QStringLiteral("Add"),
        QStringLiteral("Close"),
        QStringLiteral("Clear"),
        QStringLiteral("Counter"),
        QStringLiteral("From:"),
        43,
        QStringLiteral("To:"),
        QStringLiteral("Step:"),
        QStringLiteral("Digits(align the zeros):"),
        QStringLiteral("Repeat for each:"),
        QStringLiteral("List of text"),
        QStringLiteral("This,text,should,be,added"),
        QStringLiteral("General options"),
        {QStringLiteral("Not repeat"), QStringLiteral("Repeat"),
         QStringLiteral("Repeating the inversion")},
        QStringLiteral("   Start from:"),
    };
}

} // namespace

const QuickAddCaptions &quickAddCaptions(InterfaceLanguage language) {
    // Function-local statics are built on the first call only, and C++ makes that initialization
    // happen once even across threads.
    static const QuickAddCaptions russian = russianCaptions();
    static const QuickAddCaptions english = englishCaptions();
    // Any language other than Russian gets the English set.
    return language == InterfaceLanguage::Russian ? russian : english;
}
