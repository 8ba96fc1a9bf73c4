/*
 * Builds the question box with a go-on button and Cancel, runs it modally and reports which button
 * was clicked.
 */
#include "confirmation_box.h"

#include <QPushButton>

namespace tally::app {

bool confirmOrCancel(QWidget &parent, const Confirmation &confirmation) {
    QMessageBox question(confirmation.icon, parent.windowTitle(), confirmation.text,
                         QMessageBox::NoButton, &parent);
    question.setObjectName(confirmation.objectName);
    QPushButton *goOn = question.addButton(confirmation.goOnCaption, confirmation.goOnRole);
    QPushButton *cancel = question.addButton(confirmation.cancelCaption, QMessageBox::RejectRole);
    question.setDefaultButton(cancel);
    question.exec();
    // Any answer other than the go-on button returns false, including Cancel, which Enter also
    // presses as the default button.
    return question.clickedButton() == goOn;
}

} // namespace tally::app
