#include "help_texts.h"

#include <QFile>

// The resources live in a static library, so they are registered by hand; the macro must not
// stand inside a namespace.
static void loadHelpResources() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace tally::app {

QString helpText(InterfaceLanguage language) {
    loadHelpResources();
    QFile file(language == InterfaceLanguage::Russian ? QStringLiteral(":/help/help_ru.txt")
                                                      : QStringLiteral(":/help/help_en.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace tally::app
