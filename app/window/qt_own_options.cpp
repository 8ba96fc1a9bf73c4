/*
 * Strips from the program's arguments those that Qt's application classes and the X11 platform
 * take, so the rest can be read as the program's own. The first argument always stays; each later
 * one is checked by name, with one or two leading dashes and an optional =value. An option that
 * needs a value and has no '=' also drops the argument after it, and "--" ends the scan, kept with
 * everything after it.
 */
#include "qt_own_options.h"

#include <QLatin1StringView>

#include <algorithm>
#include <iterator>

namespace tally::app {

namespace {

// QGuiApplication's, QApplication's and the X11 platform's options.
constexpr QLatin1StringView kWithValue[] = {QLatin1StringView("platform"),
                                            QLatin1StringView("platformpluginpath"),
                                            QLatin1StringView("platformtheme"),
                                            QLatin1StringView("plugin"),
                                            QLatin1StringView("qwindowgeometry"),
                                            QLatin1StringView("geometry"),
                                            QLatin1StringView("qwindowicon"),
                                            QLatin1StringView("icon"),
                                            QLatin1StringView("qwindowtitle"),
                                            QLatin1StringView("title"),
                                            QLatin1StringView("session"),
                                            QLatin1StringView("display"),
                                            QLatin1StringView("name"),
                                            QLatin1StringView("visual"),
                                            QLatin1StringView("style"),
                                            QLatin1StringView("stylesheet")};
// Options that take no value.
constexpr QLatin1StringView kAlone[] = {
    QLatin1StringView("reverse"),       QLatin1StringView("widgetcount"),
    QLatin1StringView("qmljsdebugger"), QLatin1StringView("nograb"),
    QLatin1StringView("dograb"),        QLatin1StringView("sync"),
    QLatin1StringView("testability")};

// None keeps the argument, Whole drops it alone, FollowedByValue drops it and the next one.
enum class QtOption { None, Whole, FollowedByValue };

// Names are compared exactly, case included.
template <std::size_t N> bool isOneOf(QStringView name, const QLatin1StringView (&names)[N]) {
    return std::any_of(std::begin(names), std::end(names),
                       [name](QLatin1StringView known) { return name == known; });
}

QtOption qtOwnOption(QStringView argument) {
    // Anything not starting with a dash, and a lone "-", is not an option.
    if (argument.size() < 2 || !argument.startsWith(u'-'))
        return QtOption::None;
    // "--style=fusion" gives the name style with '=' and so Whole; "-style fusion" gives
    // FollowedByValue, which also drops "fusion".
    QStringView name = argument.mid(argument.startsWith(u"--") ? 2 : 1);
    const qsizetype equals = name.indexOf(u'=');
    if (equals >= 0)
        name = name.left(equals);
    if (isOneOf(name, kWithValue))
        return equals >= 0 ? QtOption::Whole : QtOption::FollowedByValue;
    return isOneOf(name, kAlone) ? QtOption::Whole : QtOption::None;
}

} // namespace

QStringList withoutQtOwnOptions(const QStringList &arguments) {
    QStringList kept = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // "--" and all after it are kept as they are, unchecked.
        if (arguments[i] == QLatin1String("--")) {
            kept += arguments.mid(i);
            break;
        }
        switch (qtOwnOption(arguments[i])) {
        case QtOption::None:
            kept += arguments[i];
            break;
        case QtOption::FollowedByValue:
            // Skips the value; when the option is last, the loop simply ends.
            ++i;
            break;
        case QtOption::Whole:
            break;
        }
    }
    return kept;
}

} // namespace tally::app
