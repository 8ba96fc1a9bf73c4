#include "window_command_line.h"

#include "file_actions.h"
#include "main_window.h"
#include "qt_own_options.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace tally::app {

namespace {

constexpr int kExitUsage = 64;

} // namespace

// Qt's own version option would print the title, which holds the version already.
WindowCommandLine::WindowCommandLine()
    : m_version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                QCoreApplication::translate("WindowCommandLine", "Displays version information.")) {
    m_parser.setApplicationDescription(
        QCoreApplication::translate("WindowCommandLine", "Produces and renumbers lines of text."));
    m_parser.addHelpOption();
    m_parser.addOption(m_version);
    m_parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("WindowCommandLine", "A text file to open in the editor."),
        QStringLiteral("[FILE]"));
}

void WindowCommandLine::answerBeforeDisplay(const QStringList &arguments) {
    if (!parse(withoutQtOwnOptions(arguments)))
        refuse();
    answerHelpAndVersion();
}

void WindowCommandLine::process(const QStringList &arguments) {
    if (!parse(arguments))
        refuse();
    answerHelpAndVersion();
}

void WindowCommandLine::refuse() const {
    std::fprintf(stderr, "tallyline: %s\n", qPrintable(m_parser.errorText()));
    std::exit(kExitUsage);
}

void WindowCommandLine::answerHelpAndVersion() {
    if (m_parser.isSet(m_version)) {
        std::printf("tallyline %s\n", qPrintable(QCoreApplication::applicationVersion()));
        std::exit(0);
    }
    if (m_parser.isSet(QStringLiteral("help")))
        m_parser.showHelp(0);
    // The parser alone prints it, with Qt's own options once there is an application.
    if (m_parser.isSet(QStringLiteral("help-all")))
        m_parser.process(QStringList{QStringLiteral("tallyline"), QStringLiteral("--help-all")});
}

// A relative path is taken from the folder the window was started in.
bool WindowCommandLine::parse(const QStringList &arguments) {
    if (!m_parser.parse(arguments))
        return false;
    const QStringList files = m_parser.positionalArguments();
    m_file = files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath();
    return true;
}

QString WindowCommandLine::file() const {
    return m_file;
}

// A command line may name several files; the editor holds one. The desktop entry (Exec=tallyline
// %f) starts a window for each file instead.
QString WindowCommandLine::ignored() const {
    const QStringList files = m_parser.positionalArguments();
    if (files.size() < 2)
        return {};
    return QStringLiteral("tallyline: opens %1; not opened: %2")
        .arg(files.first(), files.mid(1).join(QStringLiteral(", ")));
}

void openStartFile(MainWindow &window, const WindowCommandLine &commandLine) {
    const QString file = commandLine.file();
    if (file.isEmpty())
        return;
    FileActions &files = window.fileActions();
    const auto openIt = [&files, file] { files.openFile(file); };
    if (files.confirmDrop(openIt))
        openIt();
}

} // namespace tally::app
