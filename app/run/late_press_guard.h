#pragma once

#include <QObject>

class QWidget;

namespace tally::app {

// Keeps a mouse press made while another button stood in front of `guarded` from landing on
// it: input still queued when that button went away was aimed at that button. The guard
// holds until the event loop has had two turns in a row without input.
class LatePressGuard : public QObject {
    Q_OBJECT
public:
    LatePressGuard(QWidget *guarded, QObject *parent = nullptr);

    // The button in front has just been hidden.
    void arm();
    bool isArmed() const { return m_armed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void settle();

    QWidget *m_guarded;
    bool m_armed = false;
    bool m_inputSeen = false;
    int m_quietTurns = 0;
};

} // namespace tally::app
