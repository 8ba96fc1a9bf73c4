#include "interface_texts.h"

namespace {

const InterfaceTexts kRussianTexts{
    QStringLiteral("Стоп "),         QStringLiteral(" - Сгенерировано"),
    QStringLiteral("Всего строк: "), QStringLiteral("Добавлено: "),
    QStringLiteral("Заменено: "),
};

const InterfaceTexts kEnglishTexts{
    QStringLiteral("Stop "),   QStringLiteral(" - Generated"), QStringLiteral("In all: "),
    QStringLiteral("Added: "), QStringLiteral("Replaced: "),
};

} // namespace

const InterfaceTexts &interfaceTexts(InterfaceLanguage language) {
    return language == InterfaceLanguage::Russian ? kRussianTexts : kEnglishTexts;
}

QString languageText(const char *russian, const char *english, InterfaceLanguage language) {
    return QString::fromUtf8(language == InterfaceLanguage::Russian ? russian : english);
}
