#include "app_setup.h"
#include "main_window.h"
#include "window_command_line.h"
#include "window_settings.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv) {
    WindowCommandLine commandLine;
    {
        // --help and --version answer without a display.
        QCoreApplication reading(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(TALLY_VERSION));
        commandLine.process(QCoreApplication::arguments());
    }
    QApplication application(argc, argv);
    prepareApplication();
    if (const QString ignored = commandLine.ignored(); !ignored.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(ignored));
    MainWindow window(WindowSettings::userFilePath());
    window.show();
    openStartFile(window, commandLine);
    return QApplication::exec();
}
