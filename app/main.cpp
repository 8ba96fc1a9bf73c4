#include "app_setup.h"
#include "huge_pages.h"
#include "main_window.h"
#include "recovery_copy.h"
#include "termination_signals.h"
#include "window_command_line.h"
#include "window_settings.h"

#include <QApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char **argv) {
    using namespace tally::app;
    startWithHugePages(argv);
    WindowCommandLine commandLine;
    {
        // --help, --version and a wrong option answer without a display.
        QCoreApplication reading(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(TALLY_VERSION));
        commandLine.answerBeforeDisplay(QCoreApplication::arguments());
    }
    // A save past the file-size limit fails with its reason instead of ending the window.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    commandLine.process(QCoreApplication::arguments());
    prepareApplication();
    if (const QString ignored = commandLine.ignored(); !ignored.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(ignored));
    MainWindow window(WindowSettings::userFilePath());
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, &MainWindow::endSession);
    window.show();
    // A text brought back from a recovery copy is asked about before the file replaces it.
    window.keepRecoveryCopies(recoveryFolder());
    openStartFile(window, commandLine);
    return QApplication::exec();
}
