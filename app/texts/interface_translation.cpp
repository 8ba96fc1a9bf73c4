/*
 * Handles the interface language in two ways. installLanguage swaps the application-wide
 * translators, the program's own file from resources and Qt's qtbase file from Qt's translations
 * folder, and records the installed language. translatedText keeps a separate translator per
 * language, so a text can be had in any language without installing it. The kLanguages table gives
 * each language its name, translation file and Qt locale, and its order drives nextLanguage.
 */
#include "interface_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <iterator>
#include <map>
#include <memory>

// The translations live in a static library, so they are registered by hand; the macro must
// not stand inside a namespace.
static void loadTranslationResources() {
    // A function-local static is initialized only once, so the resources are registered on the
    // first call only.
    static const bool loaded = [] {
        Q_INIT_RESOURCE(translations);
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace tally::app {

namespace {

struct OfferedLanguage {
    InterfaceLanguage language;
    const char *name;        // in the language itself
    const char *translation; // the compiled translation; none for the source language
    const char *qtLocale;    // for Qt's own texts (file dialog, key names, standard buttons)
};

// The order in which the language button goes through them.
const OfferedLanguage kLanguages[] = {
    {InterfaceLanguage::English, "English", nullptr, nullptr},
    {InterfaceLanguage::Russian, "Русский", ":/i18n/tallyline_ru.qm", "ru"},
};

// A language missing from the table falls back to the first entry, English.
const OfferedLanguage &offered(InterfaceLanguage language) {
    for (const OfferedLanguage &entry : kLanguages) {
        if (entry.language == language)
            return entry;
    }
    return kLanguages[0];
}

// Holds the translator installed for the program's own texts; an empty pointer means none is
// installed.
std::unique_ptr<QTranslator> &installedTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Qt's translation of its own texts, from the system's Qt translations when they are there.
std::unique_ptr<QTranslator> &installedQtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Removes and drops the old translator first, so after an empty file name or a failed load no
// translator of this kind stays installed.
void replaceTranslator(std::unique_ptr<QTranslator> &translator, const QString &file,
                       const QString &folder = {}) {
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    // English passes an empty name, which only uninstalls the translator.
    if (file.isEmpty())
        return;
    auto loaded = std::make_unique<QTranslator>();
    // QTranslator::load looks for `file` in `folder`; the program's own file is a full resource
    // path and has no folder.
    if (!loaded->load(file, folder)) {
        qWarning("The translation %s is missing", qPrintable(file));
        return;
    }
    translator = std::move(loaded);
    QCoreApplication::installTranslator(translator.get());
}

// Starts as English, the source language, which needs no translator.
InterfaceLanguage &installed() {
    static InterfaceLanguage language = InterfaceLanguage::English;
    return language;
}

} // namespace

// Russian for Russian and Ukrainian system locales, English for every other locale.
InterfaceLanguage startupLanguage(const QLocale &systemLocale) {
    const QLocale::Language language = systemLocale.language();
    return language == QLocale::Russian || language == QLocale::Ukrainian
               ? InterfaceLanguage::Russian
               : InterfaceLanguage::English;
}

InterfaceLanguage installedLanguage() {
    return installed();
}

QString translatedText(InterfaceLanguage language, const char *context, const char *source) {
    // These translators are kept apart from the installed ones, one per language, and each is
    // loaded on first use.
    static std::map<InterfaceLanguage, std::unique_ptr<QTranslator>> translators;
    const char *file = offered(language).translation;
    // English has no file: its source text already is the English text.
    if (!file)
        return QString::fromUtf8(source);
    std::unique_ptr<QTranslator> &translator = translators[language];
    if (!translator) {
        loadTranslationResources();
        translator = std::make_unique<QTranslator>();
        // When the load fails, the translator stays cached and is not loaded again; translate then
        // returns empty and the source text is used.
        if (!translator->load(QString::fromLatin1(file)))
            qWarning("The translation %s is missing", file);
    }
    const QString text = translator->translate(context, source);
    // An empty result means there is no translation, so the source text stands in.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

bool installLanguage(InterfaceLanguage language) {
    // Returns false without touching any translator when the language is already installed, so at
    // startup English needs no installing.
    if (language == installed())
        return false;
    const OfferedLanguage &entry = offered(language);
    if (entry.translation)
        loadTranslationResources();
    replaceTranslator(installedTranslator(), QString::fromLatin1(entry.translation));
    // For Russian the Qt file is qtbase_ru, looked up in Qt's translations folder; English passes
    // an empty name, which removes Qt's translator.
    replaceTranslator(installedQtTranslator(),
                      entry.qtLocale ? QStringLiteral("qtbase_") + QLatin1String(entry.qtLocale)
                                     : QString(),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Recorded even when a load failed, since replaceTranslator only warns.
    installed() = language;
    return true;
}

// Steps to the next table entry and wraps to the first after the last: English gives Russian, and
// Russian gives English.
InterfaceLanguage nextLanguage(InterfaceLanguage language) {
    const auto *entry = &offered(language);
    ++entry;
    return entry == std::end(kLanguages) ? kLanguages[0].language : entry->language;
}

QString languageName(InterfaceLanguage language) {
    return QString::fromUtf8(offered(language).name);
}

} // namespace tally::app
