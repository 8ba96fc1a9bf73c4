#pragma once

#include "interface_language.h"

#include <QPoint>
#include <QWidget>

#include <memory>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QSize;
namespace Ui {
class QuickAddDialog;
}

namespace tally::app {

// The Generate tab's fields the dialog reads and writes; the dialog does not own them.
struct QuickAddTargets {
    QLineEdit *templateEdit = nullptr; // the template line the tags go into
    QLineEdit *startTagEdit = nullptr;
    QLineEdit *endTagEdit = nullptr;
    QLineEdit *countEdit = nullptr; // receives the line-count estimate after each Add
    // The dialog stands below it, so that none of its fields is covered (the window's top
    // panel); without it, below the count field.
    QWidget *fieldsPanel = nullptr;
};

// The dialog's top-left corner (screen coordinates): 9 pixels right of the main window's
// client area and 4 below `uncoveredBottom`, the lowest row it must leave visible.
QPoint quickAddPlace(const QPoint &clientTopLeft, int uncoveredBottom);

// A small frameless window that builds counter and list tags from fields and inserts them into
// the template line at the caret.
class QuickAddDialog : public QWidget {
    Q_OBJECT
public:
    explicit QuickAddDialog(const QuickAddTargets &targets, QWidget *parent = nullptr);
    ~QuickAddDialog() override;

    // Shows the interface in this language: installs its translation and retranslates the
    // dialog at once. Inside the main window the language switch does this for every window.
    void setLanguage(InterfaceLanguage language);
    QPushButton *addButton() const;

    // Places the dialog by the rule of quickAddPlace, whether it is shown or not; the main
    // window calls this whenever it moves.
    void placeBeside(const QWidget &mainWindow);

    // Where in the template line the next tag goes and where Esc puts the caret back.
    int savedCaret() const { return m_savedCaret; }

public slots:
    void onAddClicked();
    void onClearClicked();
    void onCloseClicked();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectControls();
    void watchKeysOfAllControls();
    void layOutNow();
    void setCounterFieldsEnabled(bool counter);
    void showKindExample(int kind);
    QString counterTagText(const QString &mark) const;
    void handleKey(int key);
    void escape();
    QString tagText() const;
    QString markText() const;
    QString zerosText() const;
    void focusTemplate();

    std::unique_ptr<Ui::QuickAddDialog> ui;
    QuickAddTargets m_targets;
    int m_savedCaret = 0;
    QButtonGroup *m_marks = nullptr;
};

} // namespace tally::app
