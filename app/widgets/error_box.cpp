/*
 * Shows a critical box that is not modal to the caller and deletes itself when it closes.
 */
#include "error_box.h"

#include <QMessageBox>

namespace tally::app {

void showErrorBox(QWidget *parent, const QString &message) {
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Tallyline"), message,
                                QMessageBox::Ok, parent);
    box->setObjectName(QString::fromLatin1(kErrorBoxName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, and WA_DeleteOnClose frees the box, because no caller keeps a
    // pointer to it.
    box->open();
}

} // namespace tally::app
