#pragma once

#include "operation_kind.h"

#include <QKeySequence>
#include <QObject>

#include <array>
#include <vector>

class QAbstractButton;
class QAction;
class QWidget;

namespace tally::app {

// The window's buttons that have a key.
struct ShortcutButtons {
    std::array<QAbstractButton *, kOperationCount> actions{}; // the visible one runs
    QAbstractButton *stop = nullptr;
    QAbstractButton *undo = nullptr;
    QAbstractButton *redo = nullptr;
    QAbstractButton *clear = nullptr;
    QAbstractButton *help = nullptr;
    QAbstractButton *examples = nullptr;
    QAbstractButton *language = nullptr;
    QAbstractButton *selectionOnly = nullptr;
};

// The keys of the window's commands. Each key presses its button, so it does what the click
// does and nothing while the button is hidden or disabled; the button's tool tip names it.
// None is a key of the editor's or the fields' own editing: Ctrl+Z stays their undo.
class WindowShortcuts : public QObject {
    Q_OBJECT
public:
    static QKeySequence runKey() { return QKeySequence(Qt::Key_F5); }
    static QKeySequence stopKey() { return QKeySequence(Qt::SHIFT | Qt::Key_F5); }
    static QKeySequence undoRunKey() { return QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z); }
    static QKeySequence redoRunKey() {
        return QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_Z);
    }
    // The other way desktops spell redo.
    static QKeySequence redoRunAlternateKey() {
        return QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Y);
    }
    static QKeySequence clearKey() { return QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X); }
    static QKeySequence helpKey() { return QKeySequence(Qt::Key_F1); }
    static QKeySequence exampleKey() { return QKeySequence(Qt::Key_F3); }
    static QKeySequence languageKey() { return QKeySequence(Qt::Key_F2); }
    static QKeySequence selectionOnlyKey() { return QKeySequence(Qt::Key_F4); }

    WindowShortcuts(QWidget &window, const ShortcutButtons &buttons);

    // The tool tips, in the language now installed.
    void retranslate();

private:
    QAction *addKey(const QKeySequence &key, std::vector<QAbstractButton *> buttons);

    QWidget &m_window;
    ShortcutButtons m_buttons;
};

// A tool tip that says what a control does and names its key.
QString toolTipWithKey(const QString &description, const QKeySequence &key);

} // namespace tally::app
