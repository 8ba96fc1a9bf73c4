/*
 * Implements the guard with an application-wide event filter and a chain of zero-delay timers. arm
 * installs the filter, each settle call counts an event-loop turn, and the filter is removed once
 * enough turns with no input come in a row.
 */
#include "late_press_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tally::app {

namespace {

// Any turn that saw input resets the count to zero, so the guard ends only after this many
// consecutive quiet turns.
constexpr int kQuietTurnsToSettle = 2;

bool isPress(const QEvent *event) {
    return event->type() == QEvent::MouseButtonPress ||
           event->type() == QEvent::MouseButtonDblClick;
}

bool isInput(const QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

LatePressGuard::LatePressGuard(QWidget *guarded, QObject *parent)
    : QObject(parent), m_guarded(guarded) {}

void LatePressGuard::arm() {
    m_quietTurns = 0;
    m_inputSeen = false;
    // Re-arming while armed only restarts the count; the filter and the timer chain are already
    // running, so neither is added twice.
    if (m_armed)
        return;
    m_armed = true;
    // Input goes to the window before it reaches the button; both count as not yet quiet.
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(0, this, &LatePressGuard::settle);
}

void LatePressGuard::settle() {
    m_quietTurns = m_inputSeen ? 0 : m_quietTurns + 1;
    m_inputSeen = false;
    if (m_quietTurns < kQuietTurnsToSettle) {
        QTimer::singleShot(0, this, &LatePressGuard::settle);
        return;
    }
    m_armed = false;
    QCoreApplication::instance()->removeEventFilter(this);
}

bool LatePressGuard::eventFilter(QObject *watched, QEvent *event) {
    // Returning false passes the event on unchanged; only a press or double click on the guarded
    // widget is swallowed.
    if (!m_armed || !isInput(event))
        return false;
    m_inputSeen = true;
    // Without its press the button ignores the release, so no click follows.
    return watched == m_guarded && isPress(event);
}

} // namespace tally::app
