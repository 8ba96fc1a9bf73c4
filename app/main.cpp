#include "app_setup.h"
#include "huge_pages.h"
#include "main_window.h"
#include "window_settings.h"

#include <QApplication>

int main(int argc, char **argv) {
    startWithHugePages(argv);
    QApplication application(argc, argv);
    prepareApplication();
    MainWindow window(WindowSettings::userFilePath());
    window.show();
    return QApplication::exec();
}
