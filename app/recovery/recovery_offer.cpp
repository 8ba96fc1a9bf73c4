#include "recovery_offer.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString whatItIs(const RecoveryCopyInfo &copy) {
    const QString written = QLocale().toString(copy.written.toLocalTime(), QLocale::ShortFormat);
    const QString size = QLocale().formattedDataSize(copy.textBytes);
    if (copy.owner.filePath.isEmpty())
        return QCoreApplication::translate("RecoveryOffer",
                                           "A text without a file (%1), kept at %2.")
            .arg(size, written);
    return QCoreApplication::translate("RecoveryOffer", "Changes to “%1” (%2), kept at %3.")
        .arg(QDir::toNativeSeparators(copy.owner.filePath), size, written);
}

} // namespace

RecoveryChoice askAboutRecoveryCopy(QWidget &window, const RecoveryCopyInfo &copy) {
    QMessageBox question(
        QMessageBox::Question, window.windowTitle(),
        QCoreApplication::translate("RecoveryOffer",
                                    "The program ended last time before this text was saved.") +
            QStringLiteral("\n\n") + whatItIs(copy) + QStringLiteral("\n\n") +
            QCoreApplication::translate(
                "RecoveryOffer", "Restore it in the editor? Restoring writes no file; save it "
                                 "when you are ready."),
        QMessageBox::NoButton, &window);
    question.setObjectName(QStringLiteral("RecoveryQuestion"));
    QPushButton *restore = question.addButton(
        QCoreApplication::translate("RecoveryOffer", "Restore"), QMessageBox::AcceptRole);
    QPushButton *discard = question.addButton(
        QCoreApplication::translate("RecoveryOffer", "Discard"), QMessageBox::DestructiveRole);
    QPushButton *saveAs = question.addButton(
        QCoreApplication::translate("RecoveryOffer", "Save as…"), QMessageBox::ActionRole);
    question.setDefaultButton(restore);
    question.exec();
    if (question.clickedButton() == restore)
        return RecoveryChoice::Restore;
    if (question.clickedButton() == discard)
        return RecoveryChoice::Discard;
    if (question.clickedButton() == saveAs)
        return RecoveryChoice::SaveAs;
    return RecoveryChoice::Later;
}
