/*
 * Turns QLabel's mouse events into signals, calling the base handler first in each override.
 */
#include "click_label.h"

#include <QMouseEvent>

namespace tally::app {

// A release counts as a click only for the left button and only inside the label, so moving off
// the label before letting go emits nothing.
void ClickLabel::mouseReleaseEvent(QMouseEvent *event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event) {
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void ClickLabel::enterEvent(QEnterEvent *event) {
    QLabel::enterEvent(event);
    emit entered();
}

void ClickLabel::leaveEvent(QEvent *event) {
    QLabel::leaveEvent(event);
    emit left();
}

} // namespace tally::app
