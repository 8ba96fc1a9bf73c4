/*
 * Shows one non-modal message box beside the window. showUnprotected opens it, or reuses the open
 * one, as a warning that carries the reason. showProtectedAgain only rewords a box that already
 * exists, so its information note follows a warning and never appears alone.
 */
#include "recovery_notice.h"

#include <QMessageBox>

namespace tally::app {

RecoveryNotice::RecoveryNotice(QWidget &window) : QObject(&window), m_window(window) {}

void RecoveryNotice::showUnprotected(const QString &reason) {
    show(tr("Recovery copies of the unsaved text cannot be written: %1.\n\nIf the program ends "
            "unexpectedly, changes that are not saved are lost. Save the text to keep it.")
             .arg(reason),
         true);
}

void RecoveryNotice::showProtectedAgain() {
    // Nothing was said, nothing needs taking back.
    if (!m_note)
        return;
    show(tr("Recovery copies of the unsaved text are written again."), false);
}

void RecoveryNotice::show(const QString &text, bool warning) {
    if (!m_note) {
        m_note = new QMessageBox(&m_window);
        m_note->setObjectName(QStringLiteral("RecoveryNotice"));
        m_note->setWindowModality(Qt::NonModal);
        // Closing the note deletes it, and m_note, a QPointer, then reads null. The next warning
        // builds a fresh box, and showProtectedAgain says nothing.
        m_note->setAttribute(Qt::WA_DeleteOnClose);
        m_note->setStandardButtons(QMessageBox::Ok);
    }
    // The title is read on every call, so it matches the window's title at the moment the note is
    // shown.
    m_note->setWindowTitle(m_window.windowTitle());
    m_note->setIcon(warning ? QMessageBox::Warning : QMessageBox::Information);
    m_note->setText(text);
    m_note->show();
}

} // namespace tally::app
