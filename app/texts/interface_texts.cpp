/*
 * Builds the five run texts for a language through translatedText and caches them per language.
 * Each language is translated once, and later calls return a reference into the cache.
 */
#include "interface_texts.h"

#include "interface_translation.h"

#include <QtGlobal>

#include <map>

namespace tally::app {

namespace {

// Must equal the context that QT_TRANSLATE_NOOP names below, or the lookups miss their
// translations.
const char *const kContext = "RunTexts";

InterfaceTexts textsIn(InterfaceLanguage language) {
    const auto text = [language](const char *source) {
        return translatedText(language, kContext, source);
    };
    // The order must follow the InterfaceTexts members; QT_TRANSLATE_NOOP only marks the source
    // text for lupdate and passes it through unchanged.
    return {
        text(QT_TRANSLATE_NOOP("RunTexts", "Stop ")),
        text(QT_TRANSLATE_NOOP("RunTexts", " - Generated")),
        text(QT_TRANSLATE_NOOP("RunTexts", "In all: ")),
        text(QT_TRANSLATE_NOOP("RunTexts", "Added: ")),
        text(QT_TRANSLATE_NOOP("RunTexts", "Replaced: ")),
    };
}

} // namespace

const InterfaceTexts &interfaceTexts(InterfaceLanguage language) {
    // References into a std::map stay valid when other languages are inserted later, so the
    // returned reference lasts.
    static std::map<InterfaceLanguage, InterfaceTexts> texts;
    auto found = texts.find(language);
    if (found == texts.end())
        found = texts.emplace(language, textsIn(language)).first;
    return found->second;
}

} // namespace tally::app
