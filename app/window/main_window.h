#pragma once

#include "example_templates.h"
#include "interface_language.h"
#include "operation_kind.h"

#include <QPointer>
#include <QWidget>

class ClickLabel;
class EditorView;
class OperationControl;
class QAbstractButton;
class QLineEdit;
class QLocale;
class QPushButton;
class QTabWidget;

// The interface language the window starts with on a system with this locale.
InterfaceLanguage startupLanguage(const QLocale &systemLocale);

// The main window: four tab pages of operation fields, the editor and the status panel.
// Every control carries its name as its object name, so that tests and later additions
// reach it with findChild.
class TfMain : public QWidget {
    Q_OBJECT
public:
    explicit TfMain(QWidget *parent = nullptr);
    ~TfMain() override;

    InterfaceLanguage interfaceLanguage() const;
    OperationControl &operationControl() { return *m_control; }

    // The quick-add dialog, once it exists: Enter in the template presses its add button,
    // Esc, a page change and a click in the editor hide it.
    void setQuickAddDialog(QWidget *dialog) { m_quickAdd = dialog; }
    bool quickAddShowing() const;
    void hideQuickAdd();

signals:
    // The window moved; the quick-add dialog follows it.
    void moved();
    // The language switch has set the window's texts; other windows set theirs.
    void languageSwitched(InterfaceLanguage language);

public slots:
    void bLangClick();
    void bHelpClick();
    void Gen_bExamplesClick();
    void Gen_bAddCountClick();
    void Gen_bCountingLinesClick();

    void Gen_bGenerationClick();
    void Ins_bInsertToPosClick();
    void Replace_bSReplaceClick();
    void Update_bUpdateClick();
    void bStopClick();
    void bUndoClick();
    void bClearClick();

    void TabsChange();
    void EditorChange();
    void BottomPanelClick();
    void EditorClick();
    void EditorMouseDown();
    void EditorMouseUp();
    void EditorKeyDown();
    void EditorKeyUp();
    void lLinkToSiteDblClick();

    void Ins_lArrowClick();
    void Replace_lArrowClick();
    void Update_lArrowClick();
    void Ins_lToDblClick();
    void Replace_lToDblClick();
    void Update_Find_lToDblClick();
    void Update_Replace_lToClick();

    void Ins_eWithTextChange();
    void Update_bViceVersaClick();
    void Update_CheckDeleteClick();
    void Update_cbRecursionChange() {}

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFrame();
    void buildPages();
    void connectFrame();
    void connectPages();
    void applyPageLayout(int page);
    void FormShow();
    void FormResize();
    void placeFrame();
    void placeStopOverUndo();

    template <class T> T *control(const char *name) const;
    QLineEdit *edit(const char *name) const;
    void arrowClick(const char *positionField);
    void swapTexts(const char *first, const char *second);
    void selectionToSearchField();
    void setArrowColor(const char *arrow, Qt::GlobalColor color);
    bool handleTemplateKey(int key);
    void startOperation(Operation operation);
    void applyDeleteMode(bool on);
    void createQuickAdd();
    void showHelpText();

    QWidget *m_topPanel = nullptr;
    QTabWidget *m_tabs = nullptr;
    EditorView *m_editor = nullptr;
    ClickLabel *m_bottomPanel = nullptr;
    ClickLabel *m_link = nullptr;
    QPushButton *m_bStop = nullptr;
    QPushButton *m_bUndo = nullptr;
    OperationControl *m_control = nullptr;
    QPointer<QWidget> m_quickAdd;
    ExampleCycle m_examples;
    bool m_shown = false;
};

template <class T> T *TfMain::control(const char *name) const {
    auto *widget = findChild<T *>(QString::fromLatin1(name));
    Q_ASSERT_X(widget, "TfMain::control", name);
    return widget;
}
