#pragma once

#include <QToolButton>

namespace tally::app {

// A small flat button that shows one sign (an arrow, a swap mark) in its own font, so that the
// keyboard reaches what the mouse does: Tab stops on it and Space presses it. A double-click
// presses it once, as a double-click on the sign always did.
class SignButton : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;

signals:
    void entered();
    void left();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

} // namespace tally::app
