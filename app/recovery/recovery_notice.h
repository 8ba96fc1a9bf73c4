#pragma once

#include <QObject>
#include <QPointer>

class QMessageBox;
class QWidget;

namespace tally::app {

// Tells the user, in a note beside the window that does not stop the work, when the unsaved
// text has no recovery copy (and why), and again when it has one again. One note at a time:
// a newer state takes the place of the one shown.
class RecoveryNotice : public QObject {
    Q_OBJECT
public:
    explicit RecoveryNotice(QWidget &window);

    void showUnprotected(const QString &reason);
    void showProtectedAgain();

private:
    void show(const QString &text, bool warning);

    QWidget &m_window;
    QPointer<QMessageBox> m_note;
};

} // namespace tally::app
