// What the window keeps between starts, and the way back to its defaults.
#include "main_window.h"

#include "editor_view.h"
#include "file_actions.h"
#include "form_fields.h"
#include "operation_control.h"
#include "operation_page.h"
#include "preview_panel.h"
#include "recovery_keeper.h"
#include "typed_texts.h"
#include "window_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

namespace tally::app {

// Before the settings come in: what the forms hold now is their default.
void MainWindow::rememberDefaults() {
    // Must run before restoreSettings: m_defaultFields, kept by the index of m_pages, and the
    // remembered texts are what restoreDefaults later puts back.
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        rememberDefaultTexts(*m_pages[i]);
        m_defaultFields[i] = formFieldValues(*m_pages[i]);
    }
    m_defaultPreviewVisible = previewVisible();
}

void MainWindow::restoreSettings() {
    for (QWidget *page : m_pages)
        applyFormFieldValues(*page, m_settings->fields(page->objectName()));
    // No stored page means the first; an index outside the tabs is ignored.
    const int page = m_settings->page().value_or(0);
    if (page >= 0 && page < m_tabs->count())
        m_tabs->setCurrentIndex(page);
    const QByteArray geometry = m_settings->geometry();
    // m_geometryRestored is false when no geometry was stored or restoreGeometry refused it.
    m_geometryRestored = !geometry.isEmpty() && restoreGeometry(geometry);
    if (const std::optional<bool> preview = m_settings->previewVisible())
        setPreviewVisible(*preview);
    setSelectionOnly(m_settings->selectionOnly().value_or(false));
    m_editor->fixedWidthFontAction()->setChecked(m_settings->fixedWidthFont().value_or(false));
    // The height comes after the visibility: setPreviewHeight resizes only an open panel, so a
    // panel opened just above is given the stored height.
    if (const std::optional<int> height = m_settings->previewHeight())
        setPreviewHeight(*height);
}

void MainWindow::saveSettings() {
    for (QWidget *page : m_pages)
        m_settings->setFields(page->objectName(), formFieldValues(*page));
    m_settings->setPage(m_tabs->currentIndex());
    m_settings->setGeometry(saveGeometry());
    m_settings->setPreviewVisible(previewVisible());
    m_settings->setSelectionOnly(selectionOnly());
    m_settings->setFixedWidthFont(m_editor->fixedWidthFontAction()->isChecked());
    m_settings->setPreviewHeight(previewHeight());
    // Said before the window goes, and waited for: the program ends with it.
    if (const std::optional<QString> reason = m_settings->sync()) {
        // sync gives a reason only on failure; the modal box makes the warning seen before the
        // window goes.
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        tr("The settings could not be saved: %1.").arg(*reason), QMessageBox::Ok,
                        this);
        box.setObjectName(QStringLiteral("SettingsNotSaved"));
        box.exec();
    }
}

// An edited text is not dropped without asking.
void MainWindow::closeEvent(QCloseEvent *event) {
    // Once endSession is under way, the window closes without asking and without saving again,
    // since endSession has already saved.
    if (m_endingSession) {
        QWidget::closeEvent(event);
        return;
    }
    // confirmDrop gets close() as the way to carry on, so the close can be tried again later; when
    // it declines, the event is ignored and the window stays.
    if (!m_files->confirmDrop([this] { close(); })) {
        event->ignore();
        return;
    }
    // The recovery copies are closed before the settings are written.
    if (m_recovery)
        m_recovery->closeCleanly();
    saveSettings();
    QWidget::closeEvent(event);
}

// Nobody is there to answer a question: a run ends without its result, and whatever a
// question or a save under way waits for is left to the next start's recovery offer.
void MainWindow::endSession() {
    // std::exchange makes a second call do nothing, and sets the flag before close() so closeEvent
    // does not ask.
    if (std::exchange(m_endingSession, true))
        return;
    m_control->stop();
    if (m_recovery)
        m_recovery->closeKeepingCopy();
    saveSettings();
    close();
    // Ends the event loop with code 0 whether or not the window closed.
    QCoreApplication::exit(0);
}

void MainWindow::onDefaultsClicked() {
    QMessageBox question(QMessageBox::Question, windowTitle(),
                         tr("Bring back the default fields, lists and check boxes of every page? "
                            "What you set there is lost; the editor keeps its text."),
                         QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("DefaultsQuestion"));
    QPushButton *yes = question.addButton(tr("Defaults"), QMessageBox::AcceptRole);
    question.addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Defaults is the default button; the clickedButton check means Cancel, Esc or closing the box
    // leaves everything as it is.
    question.setDefaultButton(yes);
    question.exec();
    if (question.clickedButton() == yes)
        restoreDefaults();
}

void MainWindow::restoreDefaults() {
    // The stored settings go as a whole, and the language comes back to the one the system's
    // locale picks.
    m_settings->clear();
    switchLanguage(startupLanguage(QLocale::system()));
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        applyFormFieldValues(*m_pages[i], m_defaultFields[i]);
        // After the form values, every line edit of the page gets its remembered default text.
        for (QLineEdit *field : m_pages[i]->findChildren<QLineEdit *>())
            field->setText(defaultText(*field));
    }
    m_tabs->setCurrentIndex(0);
    setPreviewVisible(m_defaultPreviewVisible);
    setSelectionOnly(false);
    setPreviewHeight(PreviewPanel::openHeight());
    // showNormal comes first, so a maximized or full-screen window can take its size hint and be
    // centred.
    showNormal();
    resize(sizeHint());
    centreOnScreen();
}

} // namespace tally::app
