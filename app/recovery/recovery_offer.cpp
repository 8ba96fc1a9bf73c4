/*
 * Builds the start-up question about a copy left behind. The text is a fixed opening sentence,
 * then the file (or the lack of one) with the text's size and local write time, then any problem
 * the copy carries, then, when restorable, an invitation to restore. The buttons depend on
 * restorable, and the clicked one maps to a RecoveryChoice; anything else falls to Later.
 */
#include "recovery_offer.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace tally::app {

namespace {

QString whatItIs(const RecoveryCopyInfo &copy) {
    // The write time is turned to local time, and both it and the size are worded in the user's
    // locale.
    const QString written = QLocale().toString(copy.written.toLocalTime(), QLocale::ShortFormat);
    const QString size = QLocale().formattedDataSize(copy.textBytes);
    // An owner with an empty file path is a text that never had a file.
    if (copy.owner.filePath.isEmpty())
        return QCoreApplication::translate("RecoveryOffer",
                                           "A text without a file (%1), kept at %2.")
            .arg(size, written);
    return QCoreApplication::translate("RecoveryOffer", "Changes to “%1” (%2), kept at %3.")
        .arg(QDir::toNativeSeparators(copy.owner.filePath), size, written);
}

} // namespace

RecoveryChoice askAboutRecoveryCopy(QWidget &window, const RecoveryCopyInfo &copy) {
    QString text = QCoreApplication::translate(
                       "RecoveryOffer", "The program ended last time before this text was saved.") +
                   QStringLiteral("\n\n") + whatItIs(copy);
    if (!copy.problem.isEmpty())
        text += QStringLiteral("\n\n") + copy.problem;
    if (copy.restorable)
        text += QStringLiteral("\n\n") +
                QCoreApplication::translate(
                    "RecoveryOffer", "Restore it in the editor? Restoring writes no file; save it "
                                     "when you are ready.");
    // It starts with NoButton because every button is added below, and which ones appear depends
    // on restorable.
    QMessageBox question(QMessageBox::Question, window.windowTitle(), text, QMessageBox::NoButton,
                         &window);
    question.setObjectName(QStringLiteral("RecoveryQuestion"));
    QPushButton *restore = nullptr;
    QPushButton *saveAs = nullptr;
    QPushButton *keep = nullptr;
    if (copy.restorable)
        restore = question.addButton(QCoreApplication::translate("RecoveryOffer", "Restore"),
                                     QMessageBox::AcceptRole);
    else // nothing to restore now; put back, the file lets it come back at the next start
        keep = question.addButton(QCoreApplication::translate("RecoveryOffer", "Keep for later"),
                                  QMessageBox::RejectRole);
    QPushButton *discard = question.addButton(
        QCoreApplication::translate("RecoveryOffer", "Discard"), QMessageBox::DestructiveRole);
    if (copy.restorable)
        saveAs = question.addButton(QCoreApplication::translate("RecoveryOffer", "Save as…"),
                                    QMessageBox::ActionRole);
    // Exactly one of restore and keep is non-null, so the default is whichever one was made.
    question.setDefaultButton(restore ? restore : keep);
    question.exec();
    // restore is tested for null first: clickedButton may itself be null, and without the test
    // null would compare equal and return Restore.
    if (restore && question.clickedButton() == restore)
        return RecoveryChoice::Restore;
    if (question.clickedButton() == discard)
        return RecoveryChoice::Discard;
    if (saveAs && question.clickedButton() == saveAs)
        return RecoveryChoice::SaveAs;
    // keep has no test of its own, so clicking it returns Later, like any click that is neither
    // restore, discard nor save-as.
    return RecoveryChoice::Later;
}

} // namespace tally::app
