#pragma once

#include <QMessageBox>
#include <QString>

namespace tally::app {

// A question that one button answers by going on and Cancel by not, Cancel being the default:
// the safe answer for a key pressed without reading.
struct Confirmation {
    QMessageBox::Icon icon = QMessageBox::Question;
    QString objectName;
    QString text;
    QString goOnCaption;
    QMessageBox::ButtonRole goOnRole = QMessageBox::AcceptRole;
    QString cancelCaption;
};

// Asks in a modal box over `parent`; true when the user chose to go on.
bool confirmOrCancel(QWidget &parent, const Confirmation &confirmation);

} // namespace tally::app
