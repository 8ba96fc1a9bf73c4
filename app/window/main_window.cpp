#include "main_window.h"

#include "app_setup.h"
#include "click_label.h"
#include "design_places.h"
#include "editor_view.h"
#include "interface_texts.h"
#include "operation_control.h"
#include "page_builder.h"
#include "ui_fonts.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QUrl>

namespace {

// Rows of the top panel: the short layout on the first three pages, the tall one on the
// Update page, which has a third row of fields.
struct PanelLayout {
    int tabsHeight;
    int buttonsTop;
    int panelHeight;
    int actionTop;
};

constexpr PanelLayout kShortLayout{79, 84, 110, 82};
constexpr PanelLayout kTallLayout{105, 110, 136, 108};
constexpr int kUpdatePage = 3;
constexpr int kBottomPanelHeight = 19;

const char *const kActionButtons[kOperationCount] = {"Gen_bGeneration", "Ins_bInsertToPos",
                                                     "Replace_bSReplace", "Update_bUpdate"};

struct FrameButton {
    const char *name;
    int left; // from the left edge; right-anchored buttons are placed by the anchors
    int width;
    int height;
};

const FrameButton kFrameButtons[] = {
    {"bLang", 3, 60, 21},
    {"bHelp", 66, 70, 21},
    {"bClear", kDesignClientWidth - 267, 70, 21},
    {"bUndo", kDesignClientWidth - 194, 70, 21},
    {"bStop", kDesignClientWidth - 194, 74, 20},
};

} // namespace

InterfaceLanguage startupLanguage(const QLocale &systemLocale) {
    const QLocale::Language language = systemLocale.language();
    return language == QLocale::Russian || language == QLocale::Ukrainian
               ? InterfaceLanguage::Russian
               : InterfaceLanguage::English;
}

TfMain::TfMain(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(kProgramTitle),
                                                 QString::fromLatin1(kContactAddress)));
    setFont(windowFont());
    resize(kDesignClientWidth, kDesignClientHeight);
    buildFrame();
    buildPages();
    connectFrame();
    connectPages();

    m_control = new OperationControl(
        {{control<QAbstractButton>(kActionButtons[0]), control<QAbstractButton>(kActionButtons[1]),
          control<QAbstractButton>(kActionButtons[2]), control<QAbstractButton>(kActionButtons[3])},
         m_bStop,
         m_bUndo,
         m_editor,
         m_bottomPanel,
         this},
        this);

    m_tabs->setCurrentIndex(0);
    applyPageLayout(0);
    createQuickAdd();
    showHelpText();
}

TfMain::~TfMain() = default;

QLineEdit *TfMain::edit(const char *name) const {
    return control<QLineEdit>(name);
}

void TfMain::buildFrame() {
    m_topPanel = new QWidget(this);
    m_topPanel->setObjectName(QStringLiteral("TopPanel"));
    m_tabs = new QTabWidget(m_topPanel);
    m_tabs->setObjectName(QStringLiteral("Tabs"));
    m_tabs->move(4, 2);

    for (const FrameButton &place : kFrameButtons) {
        auto *button = new QPushButton(m_topPanel);
        button->setObjectName(QString::fromLatin1(place.name));
        button->setGeometry(place.left, kShortLayout.buttonsTop, place.width, place.height);
    }
    QFont bold = windowFont();
    bold.setBold(true);
    control<QPushButton>("bLang")->setFont(bold);
    m_bUndo = control<QPushButton>("bUndo");
    m_bUndo->setEnabled(false);
    m_bStop = control<QPushButton>("bStop");
    m_bStop->hide();
    placeStopOverUndo();

    for (const char *name : kActionButtons) {
        auto *button = new QPushButton(m_topPanel);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(kDesignClientWidth - 120, kShortLayout.actionTop, 116, 25);
    }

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
    m_link->resize(m_link->sizeHint());
}

void TfMain::buildPages() {
    for (const PagePlaces &places : pagePlaces()) {
        auto *page = new QWidget(m_tabs);
        page->setObjectName(QString::fromLatin1(places.name));
        buildPage(*page, places.controls);
        m_tabs->addTab(page, QString());
    }
}

void TfMain::connectFrame() {
    const std::pair<const char *, void (TfMain::*)()> clicks[] = {
        {"bLang", &TfMain::bLangClick},
        {"bHelp", &TfMain::bHelpClick},
        {"bClear", &TfMain::bClearClick},
        {"bUndo", &TfMain::bUndoClick},
        {"bStop", &TfMain::bStopClick},
        {"Gen_bGeneration", &TfMain::Gen_bGenerationClick},
        {"Ins_bInsertToPos", &TfMain::Ins_bInsertToPosClick},
        {"Replace_bSReplace", &TfMain::Replace_bSReplaceClick},
        {"Update_bUpdate", &TfMain::Update_bUpdateClick},
    };
    for (const auto &[name, handler] : clicks)
        connect(control<QAbstractButton>(name), &QAbstractButton::clicked, this, handler);

    connect(m_tabs, &QTabWidget::currentChanged, this, &TfMain::TabsChange);
    connect(m_editor, &EditorView::textChanged, this, &TfMain::EditorChange);
    connect(m_editor, &EditorView::clicked, this, &TfMain::EditorClick);
    connect(m_editor, &EditorView::mouseDown, this, &TfMain::EditorMouseDown);
    connect(m_editor, &EditorView::mouseUp, this, &TfMain::EditorMouseUp);
    connect(m_editor, &EditorView::shiftKeyDown, this, &TfMain::EditorKeyDown);
    connect(m_editor, &EditorView::shiftKeyUp, this, &TfMain::EditorKeyUp);
    connect(m_bottomPanel, &ClickLabel::clicked, this, &TfMain::BottomPanelClick);
    connect(m_link, &ClickLabel::doubleClicked, this, &TfMain::lLinkToSiteDblClick);
}

void TfMain::TabsChange() {
    hideQuickAdd();
    applyPageLayout(m_tabs->currentIndex());
}

// Only the visible action button of the page; the short or the tall layout; Stop follows
// Undo into it.
void TfMain::applyPageLayout(int page) {
    const PanelLayout &layout = page == kUpdatePage ? kTallLayout : kShortLayout;
    for (int i = 0; i < kOperationCount; ++i) {
        auto *button = control<QWidget>(kActionButtons[i]);
        button->setVisible(i == page);
        button->move(button->x(), layout.actionTop);
    }
    m_tabs->resize(m_tabs->width(), layout.tabsHeight);
    for (const char *name : {"bLang", "bHelp", "bUndo", "bClear"})
        control<QWidget>(name)->move(control<QWidget>(name)->x(), layout.buttonsTop);
    m_topPanel->resize(m_topPanel->width(), layout.panelHeight);
    placeStopOverUndo();
    placeFrame();
}

void TfMain::placeStopOverUndo() {
    m_bStop->setGeometry(m_bUndo->geometry());
}

void TfMain::FormResize() {
    const int clientWidth = width();
    for (const RightAnchor &anchor : rightAnchors()) {
        auto *widget = control<QWidget>(anchor.name);
        const int value = clientWidth - anchor.offset;
        if (anchor.set == RightAnchor::Set::Left)
            widget->move(value, widget->y());
        else
            widget->resize(std::max(0, value), widget->height());
    }
    placeFrame();
}

// The panels span the window and the editor fills the space between them.
void TfMain::placeFrame() {
    const int panelHeight = m_topPanel->height();
    m_topPanel->setGeometry(0, 0, width(), panelHeight);
    const int bottomTop = std::max(panelHeight, height() - kBottomPanelHeight);
    m_bottomPanel->setGeometry(0, bottomTop, width(), kBottomPanelHeight);
    m_editor->setGeometry(0, panelHeight, width(), bottomTop - panelHeight);
    // The web address keeps its whole width at the right end; the status text stays left
    // of it.
    const int linkWidth = m_link->sizeHint().width();
    m_link->setGeometry(width() - linkWidth - 6, 2, linkWidth, kBottomPanelHeight - 4);
    m_bottomPanel->setContentsMargins(0, 0, linkWidth + 14, 0);
}

void TfMain::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        if (const QScreen *shown = screen())
            move(shown->availableGeometry().center() - rect().center());
        FormShow();
    }
}

void TfMain::FormShow() {
    control<QPushButton>("bLang")->setText(
        languageSwitchCaption(startupLanguage(QLocale::system()) == InterfaceLanguage::Russian
                                  ? InterfaceLanguage::English
                                  : InterfaceLanguage::Russian));
    bLangClick();
}

void TfMain::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TfMain::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    emit moved();
}

bool TfMain::quickAddShowing() const {
    return m_quickAdd && m_quickAdd->isVisible();
}

void TfMain::hideQuickAdd() {
    if (quickAddShowing())
        m_quickAdd->hide();
}

void TfMain::BottomPanelClick() {
    EditorChange();
}

void TfMain::EditorChange() {
    m_bottomPanel->setText(QString::number(m_editor->lineCountOfList()));
}

void TfMain::lLinkToSiteDblClick() {
    // Whether a browser could be started is not the window's concern.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebAddress)));
}
