#include "main_window.h"

#include "app_setup.h"
#include "click_label.h"
#include "editor_view.h"
#include "file_actions.h"
#include "generate_page.h"
#include "insert_page.h"
#include "operation_control.h"
#include "page_tabs.h"
#include "preview_panel.h"
#include "recovery_keeper.h"
#include "replace_page.h"
#include "tab_chain.h"
#include "text_document.h"
#include "update_page.h"
#include "window_fonts.h"
#include "window_settings.h"
#include "window_shortcuts.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

namespace tally::app {

namespace {

constexpr int kDesignClientWidth = 900;
constexpr int kDesignClientHeight = 433;
// The least height of the editor and the preview together: the tallest page's panels at the
// least window height of the design, 400, keep a few lines of each.
constexpr int kLeastTextHeight = 219;
constexpr int kBottomPanelHeight = 19;
constexpr int kButtonHeight = 21;
constexpr int kActionHeight = 25;
constexpr int kRowGap = 3;

QPushButton *addButton(QWidget *parent, const char *name, int width, int height = kButtonHeight) {
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(scaledToFont(width), scaledToFont(height));
    return button;
}

QHBoxLayout *marginedRow(int left, int right) {
    auto *row = new QHBoxLayout;
    row->setContentsMargins(left, 0, right, 0);
    row->setSpacing(kRowGap);
    return row;
}

} // namespace

MainWindow::MainWindow(const QString &settingsFile, QWidget *parent)
    : QWidget(parent), m_settings(std::make_unique<WindowSettings>(settingsFile)) {
    setObjectName(QStringLiteral("fMain"));
    setFont(windowFont());
    resize(kDesignClientWidth, kDesignClientHeight);
    buildFrame();
    buildPages();
    createPreview();
    layOutFrame();
    connectFrame();
    connectPages();

    m_document = new TextDocument(*m_editor, this);
    m_control = new OperationControl({{m_actions[0], m_actions[1], m_actions[2], m_actions[3]},
                                      m_bStop,
                                      m_bUndo,
                                      m_bRedo,
                                      m_editor,
                                      m_document,
                                      m_bottomPanel,
                                      this},
                                     this);

    m_shortcuts =
        new WindowShortcuts(*this, {{m_actions[0], m_actions[1], m_actions[2], m_actions[3]},
                                    m_bStop,
                                    m_bUndo,
                                    m_bRedo,
                                    m_bClear,
                                    m_bHelp,
                                    &m_generate->examplesButton(),
                                    m_bLang,
                                    m_selectionOnly});
    m_files = new FileActions(*this, *m_editor, *m_document, *m_topPanel, *m_bottomPanel,
                              [this] { return m_control->isBusy(); });
    int place = m_buttonRow->indexOf(m_bHelp);
    for (QWidget *button : m_files->buttons())
        m_buttonRow->insertWidget(++place, button);
    // Controls that would replace or read the text refuse during a run: they say so by looking
    // it.
    connect(m_control, &OperationControl::busyChanged, this, [this](bool busy) {
        for (QWidget *control : m_files->buttons())
            control->setEnabled(!busy);
        m_bHelp->setEnabled(!busy);
        m_bClear->setEnabled(!busy);
    });
    orderTabStops();
    rememberDefaults();
    // The language is chosen before the help text goes in, so that the two agree.
    switchLanguage(m_settings->language().value_or(startupLanguage(QLocale::system())));
    m_tabs->setCurrentIndex(0);
    applyPageLayout(0);
    createQuickAdd();
    restoreSettings();
    openPreviewPart(previewVisible());
    showHelpText();
    m_bottomPanel->clear(); // the help at start is no edit: no line count yet
}

// The recovery keeper lets go of the editor's document before the editor goes.
MainWindow::~MainWindow() {
    if (m_control)
        m_control->setResultJournals(nullptr);
    delete m_recovery;
}

QSize MainWindow::sizeHint() const {
    return {kDesignClientWidth, kDesignClientHeight};
}

void MainWindow::buildFrame() {
    m_topPanel = new QWidget(this);
    m_topPanel->setObjectName(QStringLiteral("TopPanel"));
    m_tabs = new PageTabs(m_topPanel);
    m_tabs->setObjectName(QStringLiteral("Tabs"));

    m_bLang = addButton(m_topPanel, "bLang", 60);
    m_bHelp = addButton(m_topPanel, "bHelp", 70);
    m_bClear = addButton(m_topPanel, "bClear", 62);
    m_bUndo = addButton(m_topPanel, "bUndo", 64);
    m_bRedo = addButton(m_topPanel, "bRedo", 30);
    m_bStop = addButton(m_topPanel, "bStop", 97);
    QFont bold = windowFont();
    bold.setBold(true);
    m_bLang->setFont(bold);
    m_bDefaults = addButton(m_topPanel, "bDefaults", 90);
    m_bCopyCommand = addButton(m_topPanel, "bCopyCommand", 120);
    m_selectionOnly = new QCheckBox(m_topPanel);
    m_selectionOnly->setObjectName(QStringLiteral("CheckSelectionOnly"));
    m_selectionOnly->setFixedSize(scaledToFont(94), scaledToFont(kButtonHeight));
    m_bUndo->setEnabled(false);
    m_bRedo->setEnabled(false);
    m_bStop->hide();
    // Stop stands over Undo and Redo, outside the row: it follows them wherever it puts them.
    m_bUndo->installEventFilter(this);
    m_bRedo->installEventFilter(this);

    const char *const actionNames[kOperationCount] = {"Gen_bGeneration", "Ins_bInsertToPos",
                                                      "Replace_bSReplace", "Update_bUpdate"};
    for (int i = 0; i < kOperationCount; ++i)
        m_actions[i] = addButton(m_topPanel, actionNames[i], 116, kActionHeight);

    m_editor = new EditorView(this);
    m_editor->setObjectName(QStringLiteral("Editor"));
    m_editor->setFont(editorFont());

    m_bottomPanel = new ClickLabel(this);
    m_bottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    m_bottomPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_bottomPanel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_link = new ClickLabel(QString::fromLatin1(kWebHost), m_bottomPanel);
    m_link->setObjectName(QStringLiteral("lLinkToSite"));
    m_link->setFont(linkFont());
    m_link->setCursor(Qt::PointingHandCursor);
    QPalette palette = m_link->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    m_link->setPalette(palette);
}

// The top panel: the tabs over the row of common buttons and the page's action button. Under it
// the editor and the preview take what height is left, the status panel at the bottom.
void MainWindow::layOutFrame() {
    auto *tabsRow = marginedRow(4, 3);
    tabsRow->addWidget(m_tabs);
    m_buttonRow = marginedRow(3, 4);
    for (QWidget *control :
         {static_cast<QWidget *>(m_bLang), static_cast<QWidget *>(m_bHelp),
          static_cast<QWidget *>(m_bDefaults), static_cast<QWidget *>(m_bCopyCommand)})
        m_buttonRow->addWidget(control);
    m_buttonRow->addSpacing(kRowGap);
    m_buttonRow->addWidget(m_selectionOnly);
    m_buttonRow->addStretch(1);
    for (QWidget *control : {m_bClear, m_bUndo, m_bRedo})
        m_buttonRow->addWidget(control);
    // The pages' action buttons share one place; the hidden ones keep it too, ready to show.
    auto *actionPlace = new QGridLayout;
    for (QWidget *action : m_actions) {
        QSizePolicy policy = action->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        action->setSizePolicy(policy);
        actionPlace->addWidget(action, 0, 0);
    }
    m_buttonRow->addLayout(actionPlace);
    auto *top = new QVBoxLayout(m_topPanel);
    top->setContentsMargins(0, 2, 0, 3);
    top->setSpacing(1);
    top->addLayout(tabsRow);
    top->addLayout(m_buttonRow);
    m_topPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_splitter->setMinimumHeight(scaledToFont(kLeastTextHeight));
    m_bottomPanel->setFixedHeight(scaledToFont(kBottomPanelHeight));
    // The web address keeps its whole width at the right end; the status text stays left of it.
    m_bottomPanel->setAttribute(Qt::WA_LayoutOnEntireRect);
    auto *bottom = new QHBoxLayout(m_bottomPanel);
    bottom->setContentsMargins(0, 2, 6, 2);
    bottom->addStretch(1);
    bottom->addWidget(m_link);
    // An indent, not contents margins: the frame sets its margins again when it is polished.
    m_bottomPanel->setIndent(m_link->sizeHint().width() + 14);

    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(m_topPanel);
    frame->addWidget(m_splitter, 1);
    frame->addWidget(m_bottomPanel);
}

// Tab reads the window as the eye does: the tabs, the active page's fields left to right and
// top to bottom, its action button, the common buttons from left to right, the editor (which
// Ctrl+Tab leaves) and the preview's toggle. The hidden pages' controls are skipped.
void MainWindow::orderTabStops() {
    QList<QWidget *> order{m_tabs};
    for (QWidget *page : m_pages)
        order += tabStopsWithin(*page);
    for (QWidget *action : m_actions)
        order << action;
    QList<QWidget *> common = tabStopsWithin(*m_topPanel);
    common.removeIf([this](QWidget *control) {
        return control == m_tabs || m_tabs->isAncestorOf(control) ||
               std::find(std::begin(m_actions), std::end(m_actions), control) !=
                   std::end(m_actions);
    });
    // In the row's order; Stop stands where Undo does.
    const auto place = [this](const QWidget *control) {
        return m_buttonRow->indexOf(control == m_bStop ? m_bUndo : control);
    };
    std::stable_sort(common.begin(), common.end(),
                     [&place](const QWidget *a, const QWidget *b) { return place(a) < place(b); });
    order += common;
    order << m_editor;
    order += tabStopsWithin(*m_previewPanel);
    chainTabOrder(order);
}

// Each tab shows its page's title.
void MainWindow::buildPages() {
    m_generate = new GeneratePage(m_tabs);
    m_pages = {m_generate, new InsertPage(m_tabs), new ReplacePage(m_tabs), new UpdatePage(m_tabs)};
    for (OperationPage *page : m_pages) {
        Q_ASSERT(&this->page(page->operation()) == page);
        m_tabs->addTab(page, page->windowTitle());
        connect(page, &QWidget::windowTitleChanged, m_tabs, [this, page](const QString &title) {
            m_tabs->setTabText(m_tabs->indexOf(page), title);
        });
    }
}

void MainWindow::connectFrame() {
    connect(m_bLang, &QPushButton::clicked, this, &MainWindow::onLanguageClicked);
    connect(m_bHelp, &QPushButton::clicked, this, &MainWindow::onHelpClicked);
    connect(m_bClear, &QPushButton::clicked, this, &MainWindow::onClearClicked);
    connect(m_bUndo, &QPushButton::clicked, this, [this] { m_control->undo(); });
    connect(m_bRedo, &QPushButton::clicked, this, [this] { m_control->redo(); });
    connect(m_bStop, &QPushButton::clicked, this, [this] { m_control->stop(); });
    connect(m_bDefaults, &QPushButton::clicked, this, &MainWindow::onDefaultsClicked);
    connect(m_bCopyCommand, &QPushButton::clicked, this, &MainWindow::onCopyCommandClicked);
    for (const OperationPage *page : m_pages) {
        const Operation operation = page->operation();
        connect(m_actions[static_cast<int>(operation)], &QPushButton::clicked, this,
                [this, operation] { startOperation(operation); });
    }

    connect(m_editor->fixedWidthFontAction(), &QAction::toggled, this,
            [this](bool fixed) { m_editor->setFont(fixed ? fixedEditorFont() : editorFont()); });
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::onPageChanged);
    connect(m_editor, &EditorView::textChanged, this, &MainWindow::showLineCount);
    connect(m_editor, &EditorView::clicked, this, &MainWindow::onEditorClicked);
    for (auto selectionMoved : {&EditorView::mouseDown, &EditorView::mouseUp,
                                &EditorView::shiftKeyDown, &EditorView::shiftKeyUp})
        connect(m_editor, selectionMoved, this, &MainWindow::selectionToSearchField);
    connect(m_bottomPanel, &ClickLabel::clicked, this, &MainWindow::showLineCount);
    connect(m_link, &ClickLabel::doubleClicked, this, &MainWindow::openWebSite);
}

void MainWindow::retranslate() {
    m_bLang->setText(languageName(nextLanguage(m_language)));
    m_bHelp->setText(tr("Help"));
    m_bClear->setText(tr("Clear"));
    m_bUndo->setText(tr("Undo"));
    // An arrow: the row has no room for a second word beside Undo in every language.
    m_bRedo->setText(QStringLiteral("\u21B7"));
    m_bRedo->setAccessibleName(tr("Redo"));
    m_bStop->setText(tr("Stop"));
    m_bDefaults->setText(tr("Defaults"));
    m_bDefaults->setToolTip(tr("Brings back the default fields, lists and check boxes"));
    m_selectionOnly->setText(tr("Selection only"));
    m_selectionOnly->setAccessibleName(tr("Selection only"));
    m_tabs->setAccessibleName(tr("Operations"));
    m_editor->setAccessibleName(tr("Text"));
    m_editor->fixedWidthFontAction()->setText(tr("Fixed-width font"));
    m_editor->fixedWidthFontAction()->setToolTip(
        tr("Letters of one width: a rectangular block then takes the same characters on every "
           "line, unless tabs stand in it"));
    m_bCopyCommand->setText(tr("Copy as command"));
    m_bCopyCommand->setToolTip(tr("Copies the tallyline-cli command that does what this page's "
                                  "fields say, for a script or a terminal"));
    if (m_shortcuts)
        m_shortcuts->retranslate();
    if (m_files)
        m_files->retranslate();
    m_actions[0]->setText(tr("Generation"));
    m_actions[1]->setText(tr("Insert to position"));
    m_actions[2]->setText(tr("Search and replace"));
    m_actions[3]->setText(tr("Update"));
}

void MainWindow::onPageChanged(int page) {
    hideQuickAdd();
    applyPageLayout(page);
}

// Only the visible action button of the page; the panel takes the page's height at once, so
// that the editor's share is known.
void MainWindow::applyPageLayout(int page) {
    for (int i = 0; i < kOperationCount; ++i)
        m_actions[i]->setVisible(i == page);
    m_tabs->updateGeometry();
    layout()->activate();
    keepEditorTaller();
}

// Stop covers Redo too: neither Undo nor Redo acts during a run.
void MainWindow::placeStopOverUndo() {
    m_bStop->setGeometry(m_bUndo->geometry().united(m_bRedo->geometry()));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
    if ((watched == m_bUndo || watched == m_bRedo) &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeStopOverUndo();
    return QWidget::eventFilter(watched, event);
}

// The first show centres the window, unless it comes back where it was.
void MainWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        if (!m_geometryRestored)
            centreOnScreen();
        // Once the editor and the preview have their first sizes, their lines can be counted.
        QTimer::singleShot(0, this, &MainWindow::keepEditorTaller);
    }
}

void MainWindow::centreOnScreen() {
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());
}

void MainWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    keepEditorTaller();
}

void MainWindow::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    emit moved();
}

void MainWindow::showLineCount() {
    m_bottomPanel->setText(QString::number(m_editor->lineCountOfList()));
}

void MainWindow::openWebSite() {
    // Whether a browser could be started is not the window's concern.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebAddress)));
}

} // namespace tally::app
