/*
 * Binds each command key to a QAction added to the window, whose trigger clicks the first visible
 * and enabled button among those given, and writes tool tips that name the keys. The constructor
 * registers every key and then calls retranslate, which must run again after each language change
 * because the tips are translated text. Every pointer in ShortcutButtons is used without a check,
 * so all must be set before construction.
 */
#include "window_shortcuts.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

namespace tally::app {

QString toolTipWithKey(const QString &description, const QKeySequence &key) {
    // NativeText spells the key as the platform shows it, so a run button's tip reads "Runs the
    // page's operation (F5)".
    return QStringLiteral("%1 (%2)").arg(description, key.toString(QKeySequence::NativeText));
}

WindowShortcuts::WindowShortcuts(QWidget &window, const ShortcutButtons &buttons)
    : QObject(&window), m_window(window), m_buttons(buttons) {
    // F5 lists every page's action button; only the one on the shown page is visible, so only it
    // is clicked.
    addKey(runKey(), {buttons.actions.begin(), buttons.actions.end()});
    addKey(stopKey(), {buttons.stop});
    addKey(undoRunKey(), {buttons.undo});
    addKey(redoRunKey(), {buttons.redo});
    // Two keys press the same redo button; its tool tip names only redoRunKey.
    addKey(redoRunAlternateKey(), {buttons.redo});
    addKey(clearKey(), {buttons.clear});
    addKey(helpKey(), {buttons.help});
    addKey(exampleKey(), {buttons.examples});
    addKey(languageKey(), {buttons.language});
    addKey(selectionOnlyKey(), {buttons.selectionOnly});
    retranslate();
}

// Of several buttons the one the user sees is pressed: the action button of the page.
QAction *WindowShortcuts::addKey(const QKeySequence &key, std::vector<QAbstractButton *> buttons) {
    auto *action = new QAction(this);
    action->setShortcut(key);
    // The key acts anywhere in the window, also while the editor or a field has focus.
    action->setShortcutContext(Qt::WindowShortcut);
    m_window.addAction(action);
    connect(action, &QAction::triggered, this, [buttons = std::move(buttons)] {
        for (QAbstractButton *button : buttons) {
            // The first match ends the loop, so a key press clicks at most one button, and none
            // when every button is hidden or disabled.
            if (button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    });
    return action;
}

void WindowShortcuts::retranslate() {
    for (QAbstractButton *action : m_buttons.actions)
        action->setToolTip(toolTipWithKey(tr("Runs the page's operation"), runKey()));
    m_buttons.stop->setToolTip(toolTipWithKey(tr("Stops the run"), stopKey()));
    m_buttons.undo->setToolTip(toolTipWithKey(
        tr("Goes back one step: the text from before the run, Help or Clear"), undoRunKey()));
    m_buttons.redo->setToolTip(
        toolTipWithKey(tr("Redo: goes forward again to the step that Undo left"), redoRunKey()));
    m_buttons.clear->setToolTip(toolTipWithKey(tr("Empties the editor"), clearKey()));
    m_buttons.help->setToolTip(toolTipWithKey(tr("Shows the help text"), helpKey()));
    m_buttons.examples->setToolTip(
        toolTipWithKey(tr("Puts the next example into the template"), exampleKey()));
    m_buttons.language->setToolTip(
        toolTipWithKey(tr("Switches the interface language"), languageKey()));
    m_buttons.selectionOnly->setToolTip(
        toolTipWithKey(tr("Insert, Replace and Update change only the selected lines, the "
                          "rectangular block or each selection and caret"),
                       selectionOnlyKey()));
}

} // namespace tally::app
