#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace tally::app {

class MainWindow;

// The window's command line, `tallyline [FILE]`, with --help and --version.
class WindowCommandLine {
public:
    WindowCommandLine();

    // Before there is a display: answers --help and --version, and a wrong argument prints its
    // error and ends the program; Qt's own options (-platform xcb, -style) are left for the
    // application, which takes them out of the arguments that `process` then reads.
    void answerBeforeDisplay(const QStringList &arguments);
    // Reads the arguments; --help, --version and a wrong argument print and end the program.
    void process(const QStringList &arguments);
    // Reads the arguments without ending anything; false when they are wrong.
    bool parse(const QStringList &arguments);

    // The file to open at start, its absolute path; empty when none was given.
    QString file() const;
    // A note about what was given and is not taken, for standard error; empty when none.
    QString ignored() const;

private:
    void answerHelpAndVersion();
    [[noreturn]] void refuse() const;

    QCommandLineOption m_version;
    QCommandLineParser m_parser;
    QString m_file;
};

// Opens the command line's file as Open does: asks first about unsaved text, and shows an
// error box when the file cannot be read.
void openStartFile(MainWindow &window, const WindowCommandLine &commandLine);

} // namespace tally::app
