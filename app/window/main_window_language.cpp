// The language switch: the translator changes, and every form retranslates itself on
// QEvent::LanguageChange.
#include "main_window.h"

#include "operation_control.h"
#include "window_settings.h"

#include <QCoreApplication>
#include <QEvent>

namespace tally::app {

// Once the user has chosen a language, it is kept.
void MainWindow::onLanguageClicked() {
    switchLanguage(nextLanguage(m_language));
    m_settings->setLanguage(m_language);
}

// The change takes effect before the click returns: the posted language-change events are
// delivered at once, or, where the translation stays (the first show), sent to this window.
void MainWindow::switchLanguage(InterfaceLanguage language) {
    m_language = language;
    if (installLanguage(language)) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    } else {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(this, &change);
    }
}

void MainWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        m_control->setLanguage(m_language);
    }
    QWidget::changeEvent(event);
}

} // namespace tally::app
