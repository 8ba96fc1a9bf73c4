/*
 * Sets the application's name, version, the Fusion style where it exists, and the window font, for
 * every widget made afterward.
 */
#include "app_setup.h"

#include "window_fonts.h"

#include <QApplication>
#include <QStyleFactory>

namespace tally::app {

void prepareApplication() {
    QApplication::setApplicationName(QString::fromLatin1(kProgramTitle));
    QApplication::setApplicationVersion(QStringLiteral("0.5"));
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setFont(windowFont());
}

} // namespace tally::app
