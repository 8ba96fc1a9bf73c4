#pragma once

#include "interface_translation.h"
#include "operation_kind.h"
#include "operation_params.h"

#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QSplitter;
class QTabWidget;

namespace tally::app {

class ClickLabel;
struct RecoveryCopyInfo;
class EditorView;
class FileActions;
class GeneratePage;
class LivePreview;
class PreviewPanel;
struct PreviewRequest;
class OperationControl;
class OperationPage;
class QuickAddDialog;
class RecoveryKeeper;
class TextDocument;
class WindowSettings;
class WindowShortcuts;

// The main window: the four operation pages in tabs, the common buttons, the editor and the
// status panel. Every control keeps its design name as its object name, the interface's
// identity that tests and screenshots rely on.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The window keeps its settings in this INI file (WindowSettings::userFilePath() for the
    // program); with none it starts from its defaults and keeps nothing.
    explicit MainWindow(const QString &settingsFile = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The design size.
    QSize sizeHint() const override;

    InterfaceLanguage interfaceLanguage() const { return m_language; }
    OperationControl &operationControl() { return *m_control; }
    FileActions &fileActions() { return *m_files; }
    TextDocument &textDocument() { return *m_document; }

    // The quick-add dialog and its add button: Enter in the template presses the button, Esc,
    // a page change and a click in the editor hide the dialog.
    void setQuickAddDialog(QWidget *dialog, QAbstractButton *addButton);
    bool quickAddShowing() const;
    void hideQuickAdd();

    // Whether Insert, Replace and Update run on the editor's selection only.
    bool selectionOnly() const;
    void setSelectionOnly(bool selectionOnly);

    // Keeps a recovery copy of unsaved text in `folder`, and first offers the copies that
    // windows which ended without saving left there. Without it the window keeps none.
    void keepRecoveryCopies(const QString &folder);
    // The session ends without asking (a signal, a logout): the settings are saved and unsaved
    // text goes to a recovery copy, offered at the next start, before the window closes.
    void endSession();
    RecoveryKeeper *recoveryKeeper() const { return m_recovery; }

    // Whether the preview below the editor shows its lines; its header stays either way.
    bool previewVisible() const;
    void setPreviewVisible(bool visible);
    // The height of the open preview below the splitter between it and the editor.
    int previewHeight() const;
    void setPreviewHeight(int height);

signals:
    void previewVisibilityChanged(bool visible);
    // The window moved; the quick-add dialog follows it.
    void moved();

public slots:
    void onLanguageClicked();
    void onHelpClicked();
    void onClearClicked();
    // The command of the active page to the clipboard.
    void onCopyCommandClicked();
    // Asks first, then restoreDefaults().
    void onDefaultsClicked();
    // Every page's fields, lists and check boxes, the active page, the language of the system
    // and the window's design size; what was kept is forgotten.
    void restoreDefaults();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onPageChanged(int page);
    void showLineCount();
    void onEditorClicked();
    void selectionToSearchField();
    void openWebSite();
    void onTemplateEnter();
    void onTemplateEscape();

private:
    void buildFrame();
    void buildPages();
    void connectFrame();
    void orderTabStops();
    void connectPages();
    void connectGeneratePage();
    void retranslate();
    void switchLanguage(InterfaceLanguage language);
    void layOutFrame();
    void applyPageLayout(int page);
    void placeStopOverUndo();
    OperationPage &page(Operation operation) const;
    OperationPage &currentPage() const;
    void moveCaretTo(const OperationPage &page);
    void startOperation(Operation operation);
    void createQuickAdd();
    void showHelpText();
    void rememberDefaults();
    void restoreSettings();
    void saveSettings();
    void centreOnScreen();
    void createPreview();
    void openPreviewPart(bool open);
    void keepEditorTaller();
    PreviewRequest previewRequest(Operation operation) const;
    // The part of the editor's text a line operation works on; nothing for the whole text.
    std::optional<tally::PartChoice> runPart() const;
    // The page's fields as a run on `part` takes them.
    OperationParams runParameters(Operation operation,
                                  const std::optional<tally::PartChoice> &part) const;
    void startGenerate();
    std::string pageCommand(Operation operation) const;
    // Why the page's run has no command, in the interface's language; empty when it has one.
    QString commandRefusal(Operation operation) const;
    void offerLeftCopies(const QString &folder);
    void restoreText(const RecoveryCopyInfo &copy, const QByteArray &text);
    bool saveLeftCopyAs(const RecoveryCopyInfo &copy, const QByteArray &text);

    QWidget *m_topPanel = nullptr;
    QTabWidget *m_tabs = nullptr;
    // In the order of Operation; the Generate page also holds the add tag and the template.
    std::array<OperationPage *, kOperationCount> m_pages = {};
    GeneratePage *m_generate = nullptr;
    QPushButton *m_bLang = nullptr;
    QPushButton *m_bHelp = nullptr;
    QPushButton *m_bClear = nullptr;
    QPushButton *m_bUndo = nullptr;
    QPushButton *m_bRedo = nullptr;
    QPushButton *m_bStop = nullptr;
    QPushButton *m_bDefaults = nullptr;
    QCheckBox *m_selectionOnly = nullptr;
    QPushButton *m_bCopyCommand = nullptr;
    // The common buttons on the left and right of the row under the tabs.
    QHBoxLayout *m_buttonRow = nullptr;
    QPushButton *m_actions[kOperationCount] = {};
    EditorView *m_editor = nullptr;
    ClickLabel *m_bottomPanel = nullptr;
    ClickLabel *m_link = nullptr;
    OperationControl *m_control = nullptr;
    PreviewPanel *m_previewPanel = nullptr;
    // Between the editor and the preview; the preview's open height is kept.
    QSplitter *m_splitter = nullptr;
    int m_previewHeight = 0;
    LivePreview *m_livePreview = nullptr;
    QPointer<QWidget> m_quickAdd;
    QPointer<QAbstractButton> m_quickAddButton;
    InterfaceLanguage m_language = InterfaceLanguage::English;
    std::unique_ptr<WindowSettings> m_settings;
    WindowShortcuts *m_shortcuts = nullptr;
    TextDocument *m_document = nullptr;
    FileActions *m_files = nullptr;
    RecoveryKeeper *m_recovery = nullptr;
    std::array<QVariantMap, kOperationCount> m_defaultFields;
    bool m_defaultPreviewVisible = true;
    bool m_geometryRestored = false;
    bool m_shown = false;
    bool m_endingSession = false;
};

} // namespace tally::app
