#include "app_setup.h"
#include "huge_pages.h"
#include "main_window.h"
#include "recovery_copy.h"
#include "window_settings.h"

#include <QApplication>

#include <csignal>

int main(int argc, char **argv) {
    startWithHugePages(argv);
    // A save past the file-size limit fails with its reason instead of ending the window.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    prepareApplication();
    MainWindow window(WindowSettings::userFilePath());
    window.show();
    window.keepRecoveryCopies(recoveryFolder());
    return QApplication::exec();
}
