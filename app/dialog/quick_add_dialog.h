#pragma once

#include "interface_language.h"

#include <QPoint>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QRect;
class QSize;

// The Generate tab's fields the dialog reads and writes; the dialog does not own them.
struct QuickAddTargets {
    QLineEdit *templateEdit = nullptr; // the template line the tags go into
    QLineEdit *startTagEdit = nullptr;
    QLineEdit *endTagEdit = nullptr;
    QLineEdit *countEdit = nullptr; // receives the line-count estimate after each Add
};

// The dialog's top-left corner for a main window with the given outer frame (screen
// coordinates) and client size: just inside the window, below the template line.
QPoint quickAddPlace(const QRect &frame, const QSize &client);

// A small frameless window that builds counter and list tags from fields and inserts them into
// the template line at the caret.
class QuickAddDialog : public QWidget {
    Q_OBJECT

public:
    explicit QuickAddDialog(const QuickAddTargets &targets, QWidget *parent = nullptr);

    void setLanguage(InterfaceLanguage language);
    QPushButton *addButton() const { return m_add; }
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
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTypeBox();
    void buildCounterBox();
    void buildListBox();
    void buildSettingsBox();
    void buildButtons();
    void watchKeysOfAllControls();
    void follow(QWidget *leader, QWidget *control);
    void fitCaptions();

    void onCounterTypeClicked();
    void onListTypeClicked();
    void handleKey(int key);
    void escape();

    QString tagText() const;
    QString markText() const;
    void focusTemplate();

    // A control placed behind another one in its row: at its design left edge, or further
    // right when the one before needs more room in the font in use.
    struct Follower {
        QWidget *leader;
        QWidget *control;
        int designLeft;
        int designWidth;
    };

    QuickAddTargets m_targets;
    InterfaceLanguage m_language = InterfaceLanguage::Russian;
    int m_savedCaret = 0;
    std::vector<Follower> m_followers;

    QFrame *m_background = nullptr;
    QGroupBox *m_typeBox = nullptr;
    QRadioButton *m_typeCounter = nullptr;
    QRadioButton *m_typeListText = nullptr;
    QGroupBox *m_counterBox = nullptr;
    QLabel *m_fromLabel = nullptr;
    QLineEdit *m_from = nullptr;
    QLabel *m_toLabel = nullptr;
    QLineEdit *m_to = nullptr;
    QLabel *m_stepLabel = nullptr;
    QLineEdit *m_step = nullptr;
    QLabel *m_digitsLabel = nullptr;
    QLineEdit *m_digits = nullptr;
    QLabel *m_repeatLabel = nullptr;
    QLineEdit *m_repeat = nullptr;
    QGroupBox *m_listBox = nullptr;
    QLineEdit *m_listText = nullptr;
    QGroupBox *m_settingsBox = nullptr;
    QButtonGroup *m_marks = nullptr;
    QLabel *m_startLabel = nullptr;
    QLineEdit *m_startLine = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_clear = nullptr;
};
