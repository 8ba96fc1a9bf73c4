// Recovery copies of unsaved text: kept while the window runs, offered back at the next start.
#include "main_window.h"

#include "document_loader.h"
#include "editor_view.h"
#include "error_box.h"
#include "file_actions.h"
#include "operation_control.h"
#include "recovery_keeper.h"
#include "recovery_notice.h"
#include "recovery_offer.h"
#include "recovery_slot.h"
#include "text_document.h"
#include "text_file_writer.h"

#include <QFileDialog>
#include <QTimer>

namespace tally::app {

void MainWindow::keepRecoveryCopies(const QString &folder) {
    auto *notice = new RecoveryNotice(*this);
    QString whyNot;
    std::unique_ptr<RecoverySlot> slot = RecoverySlot::claim(folder, &whyNot);
    if (!slot) {
        qWarning("No recovery copies: %s", qPrintable(whyNot));
        QTimer::singleShot(0, notice, [notice, whyNot] { notice->showUnprotected(whyNot); });
        return;
    }
    m_recovery = new RecoveryKeeper(std::move(slot), *m_editor, *m_document, this);
    m_control->setResultJournals(m_recovery);
    connect(m_recovery, &RecoveryKeeper::copyFailed, notice, &RecoveryNotice::showUnprotected);
    connect(m_recovery, &RecoveryKeeper::copyRestored, notice, &RecoveryNotice::showProtectedAgain);
    // Asked once the window shows, not before it.
    QTimer::singleShot(0, this, [this, folder] { offerLeftCopies(folder); });
}

// One copy at a time, newest first; a restored one ends the offer, the others wait for the
// next start. A copy that is not one a window writes goes. One whose text cannot come back
// (the file its changes were made on changed since) is only kept or discarded.
void MainWindow::offerLeftCopies(const QString &folder) {
    for (std::unique_ptr<RecoverySlot> &left : RecoverySlot::leftBehind(folder)) {
        std::optional<RecoveryCopyInfo> copy = readRecoveryCopyInfo(left->copyPath());
        if (!copy) {
            left->remove();
            continue;
        }
        const std::optional<QByteArray> text =
            copy->restorable ? readRecoveryText(*copy) : std::nullopt;
        if (copy->restorable && !text) {
            copy->restorable = false;
            copy->problem = tr("The copy is damaged: its text cannot be restored.");
        }
        for (;;) {
            const RecoveryChoice choice = askAboutRecoveryCopy(*this, *copy);
            if (choice == RecoveryChoice::Restore) {
                restoreText(*copy, *text);
                m_recovery->adopt(std::move(left));
                m_recovery->writeNow();
                return;
            }
            // Save as that is cancelled or fails asks again.
            if (choice == RecoveryChoice::SaveAs && !saveLeftCopyAs(*copy, *text))
                continue;
            if (choice != RecoveryChoice::Later)
                left->remove();
            break;
        }
    }
}

// Back in the editor as it was, a history of its own: unsaved and standing for its file,
// which it never writes by itself.
void MainWindow::restoreText(const RecoveryCopyInfo &copy, const QByteArray &text) {
    m_recovery->textComing(text);
    std::unique_ptr<DocumentLoader> document =
        DocumentLoader::create(*m_editor, static_cast<std::size_t>(text.size()));
    document->append(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    m_document->startHistory(m_editor->adoptDocument(*document),
                             {copy.owner.filePath, copy.owner.format, copy.owner.fileStamp},
                             TextOrigin::Restored);
}

bool MainWindow::saveLeftCopyAs(const RecoveryCopyInfo &copy, const QByteArray &text) {
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save the kept text"), copy.owner.filePath);
    if (path.isEmpty())
        return false;
    const auto error = tally::files::writeTextFile(path, text, copy.owner.format);
    if (error)
        showErrorBox(this, error->message());
    return !error;
}

} // namespace tally::app
