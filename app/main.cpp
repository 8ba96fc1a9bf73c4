#include "app_setup.h"
#include "main_window.h"
#include "window_command_line.h"
#include "window_settings.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    prepareApplication();
    WindowCommandLine commandLine;
    commandLine.process(QApplication::arguments());
    if (const QString ignored = commandLine.ignored(); !ignored.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(ignored));
    MainWindow window(WindowSettings::userFilePath());
    window.show();
    openStartFile(window, commandLine);
    return QApplication::exec();
}
