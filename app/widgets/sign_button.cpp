#include "sign_button.h"

#include <QMouseEvent>

namespace tally::app {

// The second press of a double-click would press the button again and undo a swap: it is
// let go without a click.
void SignButton::mouseDoubleClickEvent(QMouseEvent *event) {
    setDown(false);
    event->accept();
}

void SignButton::enterEvent(QEnterEvent *event) {
    QToolButton::enterEvent(event);
    emit entered();
}

void SignButton::leaveEvent(QEvent *event) {
    QToolButton::leaveEvent(event);
    emit left();
}

} // namespace tally::app
