#pragma once

#include "interface_language.h"

#include <QString>

class QLocale;

namespace tally::app {

// The interface language is the application's installed translation: English is the source
// language of every form and tr() text, each other language a compiled Linguist file.

// The language the window starts with on a system with this locale.
InterfaceLanguage startupLanguage(const QLocale &systemLocale);

InterfaceLanguage installedLanguage();

// Installs the language's translator in place of the one before. Returns whether the
// translation changed; if it did, Qt has posted QEvent::LanguageChange to every window.
bool installLanguage(InterfaceLanguage language);

// A text of `context` in the given language, whichever language is installed: for texts that
// name their language, as the run's messages do. The source marks them with
// QT_TRANSLATE_NOOP(context, text) so that lupdate finds them.
QString translatedText(InterfaceLanguage language, const char *context, const char *source);

// The language button offers the languages in turn, each by its own name.
InterfaceLanguage nextLanguage(InterfaceLanguage language);
QString languageName(InterfaceLanguage language);

} // namespace tally::app
