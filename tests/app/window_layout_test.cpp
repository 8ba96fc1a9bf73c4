#include "shown_caption.h"
#include "typed_texts.h"
#include "window_fixture.h"
#include "window_fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <QToolButton>

#include <Qsci/qsciscintilla.h>

using namespace tally::app;

namespace {

constexpr int kCaptionGap = 3; // at least, between a caption and what follows it in its row

const char *const kActionButtons[] = {"Gen_bGeneration", "Ins_bInsertToPos", "Replace_bSReplace",
                                      "Update_bUpdate"};
const char *const kPages[] = {"Gen_Tab", "Ins_Tab", "Replace_Tab", "Update_Tab"};

// Letters this much larger than the design's while it lives: the window built then takes them.
class FontScale {
public:
    explicit FontScale(qreal scale) { setFontScale(scale); }
    ~FontScale() { setFontScale(1.0); }
    FontScale(const FontScale &) = delete;
    FontScale &operator=(const FontScale &) = delete;
};

// The window at its least size, in this language and scale of letters, on this page.
struct LeastWindow {
    LeastWindow(InterfaceLanguage language, qreal scale, int page)
        : letters(scale), fixture(language) {
        fixture.showPage(page);
        fixture.window().resize(200, 100);
        QCoreApplication::processEvents();
    }
    FontScale letters;
    WindowFixture fixture;
};

void resizeClient(WindowFixture &f, int width) {
    f.window().resize(width, 433);
    QCoreApplication::processEvents();
}

// Room for a button's caption inside its frame: the frame's bevel and a few pixels of air on
// each side, so the caption does not touch it.
int captionRoom(const QWidget &control) {
    return control.width() - 14;
}

QString captionOf(const QWidget &control) {
    if (auto *button = qobject_cast<const QAbstractButton *>(&control))
        return shownCaption(button->text());
    if (auto *label = qobject_cast<const QLabel *>(&control))
        return shownCaption(label->text());
    return {};
}

bool overlapsVertically(const QRect &a, const QRect &b) {
    return a.top() < b.bottom() && b.top() < a.bottom();
}

// Where a control draws: a label as far as its caption reaches.
QRect drawnPlace(const QWidget &control) {
    QRect place = control.geometry();
    if (auto *label = qobject_cast<const QLabel *>(&control))
        place.setWidth(std::max(
            place.width(), label->fontMetrics().horizontalAdvance(shownCaption(label->text()))));
    return place;
}

// The controls among these that draw over each other, and the fields with too little room
// left to show a few characters.
QStringList layoutFaults(const QList<QWidget *> &controls) {
    QStringList faults;
    for (QWidget *control : controls) {
        if (!control->isVisibleTo(control->parentWidget()))
            continue;
        if (qobject_cast<QLineEdit *>(control) && control->width() < 20)
            faults << control->objectName() + " is too narrow";
        for (QWidget *other : controls) {
            if (other <= control || !other->isVisibleTo(other->parentWidget()))
                continue;
            // Frames that share their border line, as the tag fields do, draw nothing over.
            const QRect common = drawnPlace(*control).intersected(drawnPlace(*other));
            if (common.width() > 1 && common.height() > 1)
                faults << control->objectName() + " overlaps " + other->objectName();
        }
    }
    return faults;
}

// A field whose text at start is a number.
bool isNumberField(const QLineEdit &field) {
    bool number = false;
    defaultText(field).toInt(&number);
    return number;
}

// The room a field leaves for its text inside its frame and margins.
int textRoom(const QLineEdit &field) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    const QRect contents =
        field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    const QMargins margins = field.textMargins();
    constexpr int kInnerMargin = 2; // QLineEdit's own margin on each side of its text
    return contents.width() - margins.left() - margins.right() - 2 * kInnerMargin;
}

// The captions among the direct children of `container` that are not drawn whole: a caption
// fits its own control, ends before the next control of its row with a gap and stays inside
// the container; each list shows its longest item whole and each number field five characters.
QStringList captionFaults(const QWidget &container) {
    QStringList faults;
    const QList<QWidget *> controls =
        container.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        const QString name = control->objectName();
        // The arrows stand a pixel above the page's top on purpose.
        if (control->geometry().bottom() >= container.height() ||
            control->geometry().right() >= container.width())
            faults << name + " leaves " + container.objectName();
        const QString caption = captionOf(*control);
        const int needed = control->fontMetrics().horizontalAdvance(caption);
        if (qobject_cast<QLabel *>(control)) {
            if (needed > control->width())
                faults << name + " is cut";
            for (QWidget *other : controls) {
                const QRect there = other->geometry();
                if (other == control || !other->isVisibleTo(&container) ||
                    !overlapsVertically(control->geometry(), there))
                    continue;
                if (there.left() >= control->x() &&
                    control->x() + needed + kCaptionGap > there.left())
                    faults << name + " runs into " + other->objectName();
                if (there.left() < control->x() && there.right() + 1 + kCaptionGap > control->x())
                    faults << other->objectName() + " touches " + name;
            }
        } else if (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control)) {
            // The size a check box asks for holds its box, the gap and its caption.
            if (control->sizeHint().width() > control->width())
                faults << name + " is cut";
        } else if (auto *sign = qobject_cast<QToolButton *>(control); sign && sign->autoRaise()) {
            // A flat sign draws its glyph edge to edge, as the sign label did.
            if (needed > control->width())
                faults << name + " is cut";
        } else if (!caption.isEmpty() && needed > captionRoom(*control)) {
            faults << name + " has no room for its caption";
        }
        if (auto *field = qobject_cast<QLineEdit *>(control);
            field && isNumberField(*field) &&
            textRoom(*field) < field->fontMetrics().horizontalAdvance("-1000"))
            faults << name + " shows " + QString::number(textRoom(*field)) + " pixels";
        // The size a combo box asks for to show its longest item whole.
        if (auto *combo = qobject_cast<QComboBox *>(control);
            combo && combo->sizeHint().width() > combo->width())
            faults << name + " needs " + QString::number(combo->sizeHint().width());
    }
    return faults;
}

// Whole lines the editor and the preview show.
std::pair<int, int> linesOfEditorAndPreview(const WindowFixture &f) {
    auto *editor = f.editor();
    const int editorLines = editor->viewport()->height() /
                            int(editor->SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, 0UL));
    auto *preview = f.find<QTextEdit>("PreviewText");
    return {editorLines, preview->viewport()->height() / preview->fontMetrics().lineSpacing()};
}

bool editorShowsAsManyLines(const WindowFixture &f) {
    const auto [editor, preview] = linesOfEditorAndPreview(f);
    return editor >= preview && preview >= 2;
}

QString linesShown(const WindowFixture &f) {
    const auto [editor, preview] = linesOfEditorAndPreview(f);
    return QString("editor %1, preview %2").arg(editor).arg(preview);
}

QList<QWidget *> directChildren(QWidget *parent) {
    return parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// The controls of a group that its frame's top line or its title runs through. A group's
// contents begin on that line, which Fusion draws two pixels thick: a control begins a pixel
// below it.
QStringList groupFrameFaults(QGroupBox &group) {
    constexpr int kLineAndGap = 3;
    const int firstFree = group.contentsRect().top() + kLineAndGap;
    QStringList faults;
    for (QWidget *control : directChildren(&group))
        if (control->y() < firstFree)
            faults << QString("%1 begins at %2 under the frame of %3 (free from %4)")
                          .arg(control->objectName())
                          .arg(control->y())
                          .arg(group.objectName())
                          .arg(firstFree);
    return faults;
}

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void rightAnchoring_data();
    void rightAnchoring();
    void pagesChooseTheShortOrTallLayout_data();
    void pagesChooseTheShortOrTallLayout();
    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
    void startsAsDesigned();
    void nothingOverlapsAtTheMinimumSize_data();
    void nothingOverlapsAtTheMinimumSize();
    void leastSizeGrowsWithTheLetters_data();
    void leastSizeGrowsWithTheLetters();
    void swapButtonReadsAsAnArrow_data();
    void swapButtonReadsAsAnArrow();
    void quickAddDialogShowsEveryTextWhole_data();
    void quickAddDialogShowsEveryTextWhole();
};

void WindowLayoutTest::rightAnchoring_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("actionLeft");
    QTest::addColumn<int>("templateWidth");
    QTest::addColumn<int>("undoLeft");
    QTest::addColumn<int>("clearLeft");
    QTest::addColumn<int>("searchWidth");
    QTest::newRow("design and least width") << 900 << 780 << 753 << 680 << 615 << 153;
    QTest::newRow("wider") << 1000 << 880 << 853 << 780 << 715 << 253;
}

void WindowLayoutTest::rightAnchoring() {
    QFETCH(int, width);
    QFETCH(int, actionLeft);
    QFETCH(int, templateWidth);
    QFETCH(int, undoLeft);
    QFETCH(int, clearLeft);
    QFETCH(int, searchWidth);

    WindowFixture f;
    resizeClient(f, width);
    for (const char *name : kActionButtons)
        QCOMPARE(f.button(name)->x(), actionLeft);
    QCOMPARE(f.edit("Gen_eMainEdit")->width(), templateWidth);
    QCOMPARE(f.find("Gen_CheckAtCaret")->geometry().right() + 1, width - 19);
    QCOMPARE(f.button("bUndo")->x(), undoLeft);
    QCOMPARE(f.button("bClear")->x(), clearLeft);
    QCOMPARE(f.button("bRedo")->x(), undoLeft + 67);
    QCOMPARE(f.edit("Replace_eSearch")->width(), searchWidth);
    QCOMPARE(f.find("Tabs")->width(), width - 7);
    QCOMPARE(f.edit("Ins_eAddText")->x(), width - 195);
    QCOMPARE(f.find("Update_CheckAddText")->x(), width - 32);
    // The visible action button ends 4 pixels from the right edge.
    QCOMPARE(f.button("Gen_bGeneration")->geometry().right() + 1, width - 4);
    const QWidget *link = f.find("lLinkToSite");
    QVERIFY(link->geometry().right() < width);
    // The status text (a line count) is drawn left of the web address, never over it.
    auto *status = f.find<QLabel>("BottomPanel");
    status->setText(QStringLiteral("4444"));
    f.find("lLinkToSite")->hide();
    const QImage drawn = status->grab().toImage();
    f.find("lLinkToSite")->show();
    int textRight = -1;
    for (int x = 0; x < drawn.width(); ++x)
        for (int y = 3; y < drawn.height() - 3; ++y)
            if (qGray(drawn.pixel(x, y)) < 96)
                textRight = x;
    QVERIFY(textRight > 0);
    QVERIFY2(
        textRight < link->x(),
        qPrintable(
            QStringLiteral("status ends at %1, link starts at %2").arg(textRight).arg(link->x())));
    QCOMPARE(f.find("EditorSplitter")->width(), width);
    QCOMPARE(f.find("Editor")->width(), width);
}

void WindowLayoutTest::pagesChooseTheShortOrTallLayout_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("tabsHeight");
    QTest::addColumn<int>("buttonsTop");
    QTest::addColumn<int>("panelHeight");
    QTest::addColumn<int>("actionTop");
    QTest::newRow("Update") << 3 << 131 << 136 << 162 << 134;
    QTest::newRow("back to Generate") << 0 << 79 << 84 << 110 << 82;
    QTest::newRow("Insert") << 1 << 105 << 110 << 136 << 108;
    QTest::newRow("Replace") << 2 << 105 << 110 << 136 << 108;
}

void WindowLayoutTest::pagesChooseTheShortOrTallLayout() {
    QFETCH(int, page);
    QFETCH(int, tabsHeight);
    QFETCH(int, buttonsTop);
    QFETCH(int, panelHeight);
    QFETCH(int, actionTop);

    WindowFixture f;
    f.showPage(3);
    f.showPage(page);
    QCOMPARE(f.find("Tabs")->height(), tabsHeight);
    QCOMPARE(f.find("TopPanel")->height(), panelHeight);
    for (const char *name : {"bLang", "bHelp", "bUndo", "bRedo", "bClear"})
        QCOMPARE(f.find(name)->y(), buttonsTop);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(f.find(kActionButtons[i])->isVisible(), i == page);
        if (i == page)
            QCOMPARE(f.find(kActionButtons[i])->y(), actionTop);
    }
    QCOMPARE(f.find("bStop")->geometry(),
             f.find("bUndo")->geometry().united(f.find("bRedo")->geometry()));
    // The editor and under it the preview share the room between the panels.
    const QWidget *splitter = f.find("EditorSplitter");
    QCOMPARE(splitter->y(), panelHeight);
    QCOMPARE(splitter->geometry().bottom() + 1, f.find("BottomPanel")->y());
    QCOMPARE(f.find("Editor")->y(), 0);
    QVERIFY(f.find("Editor")->geometry().bottom() < f.find("PreviewPanel")->y());
    QCOMPARE(f.find("PreviewPanel")->geometry().bottom() + 1, splitter->height());
}

void WindowLayoutTest::everyCaptionFitsItsControl_data() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("page");
    for (qreal scale : {1.0, 1.5}) {
        for (int page = 0; page < 4; ++page) {
            QTest::addRow("%s, Russian, letters x%.1f", kPages[page], scale)
                << InterfaceLanguage::Russian << scale << page;
            QTest::addRow("%s, English, letters x%.1f", kPages[page], scale)
                << InterfaceLanguage::English << scale << page;
        }
    }
}

// At the least size the window takes, with the design's letters and with letters half as large
// again, each caption is drawn whole: it fits its own control, it ends before the next control
// of its row with a gap and it stays inside the page; each list shows its longest item whole
// and each number field five characters.
void WindowLayoutTest::everyCaptionFitsItsControl() {
    QFETCH(InterfaceLanguage, language);
    QFETCH(qreal, scale);
    QFETCH(int, page);

    LeastWindow least(language, scale, page);
    WindowFixture &f = least.fixture;
    QCOMPARE(f.window().size(), f.window().minimumSize());
    if (page == 3)
        f.button("Update_CheckDelete")->click(); // the longer delete-mode caption
    QWidget *pageWidget = f.find(kPages[page]);
    const QStringList faults = captionFaults(*pageWidget);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    for (const char *name : {"bLang", "bHelp", "bOpen", "bDefaults", "bCopyCommand", "bClear",
                             "bUndo", "bRedo", kActionButtons[page]}) {
        const QWidget *button = f.find(name);
        QVERIFY2(button->fontMetrics().horizontalAdvance(captionOf(*button)) <=
                     captionRoom(*button),
                 name);
    }
    // The save button's caption shares it with the arrow of its menu.
    const QWidget *save = f.find("bSave");
    const int arrow = save->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, save);
    QVERIFY(save->fontMetrics().horizontalAdvance(captionOf(*save)) + arrow <= captionRoom(*save));
}

void WindowLayoutTest::startsAsDesigned() {
    WindowFixture f;
    QCOMPARE(f.window().objectName(), QString("fMain"));
    QCOMPARE(f.window().windowTitle(), QString("Tallyline 0.5 (tallyline@example.org)[*]"));
    QCOMPARE(f.window().size(), QSize(900, 433));
    QCOMPARE(f.find<QTabWidget>("Tabs")->currentIndex(), 0);
    QVERIFY(f.button("Gen_bGeneration")->isVisible());
    QVERIFY(!f.button("bUndo")->isEnabled());
    QVERIFY(!f.button("bStop")->isVisible());
    QCOMPARE(f.edit("Gen_eMainEdit")->text(),
             QString("http://tallyline.example.org/pics/pic<c:333|762,33[-,1,1,5]>.jpg"));
    QCOMPARE(f.edit("Gen_eCountString")->text(), QString("20"));
    QVERIFY(!f.edit("Ins_eStartFrom")->isEnabled());
    QCOMPARE(f.find("Ins_lArrow")->geometry(), QRect(148, 1, 11, 21));
    QCOMPARE(f.find("Update_bViceVersa")->geometry(), QRect(60, 33, 12, 34));
    QCOMPARE(f.status(), QString()); // the help loaded at start is no edit
    QTRY_VERIFY2(editorShowsAsManyLines(f), qPrintable(linesShown(f)));
}

void WindowLayoutTest::nothingOverlapsAtTheMinimumSize_data() {
    everyCaptionFitsItsControl_data();
}

// At the least size the window takes, on every page in both languages and at both sizes of
// letters, no control draws over another one, in the page or in the row of common buttons,
// and the editor keeps some lines.
void WindowLayoutTest::nothingOverlapsAtTheMinimumSize() {
    QFETCH(InterfaceLanguage, language);
    QFETCH(qreal, scale);
    QFETCH(int, page);
    LeastWindow least(language, scale, page);
    WindowFixture &f = least.fixture;
    QCOMPARE(f.window().size(), f.window().minimumSize());
    QWidget *pageWidget = f.find(kPages[page]);
    QStringList faults = layoutFaults(directChildren(pageWidget));
    faults += layoutFaults(directChildren(f.find("TopPanel")));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    // The editor shows at least as many lines as the preview, and the search field room to
    // read a few words.
    QVERIFY2(editorShowsAsManyLines(f), qPrintable(linesShown(f)));
    QVERIFY(f.find("Replace_eSearch")->width() >= 100);
}

void WindowLayoutTest::leastSizeGrowsWithTheLetters_data() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<int>("page");
    for (int page = 0; page < 4; ++page) {
        QTest::addRow("%s, Russian", kPages[page]) << InterfaceLanguage::Russian << page;
        QTest::addRow("%s, English", kPages[page]) << InterfaceLanguage::English << page;
    }
}

// The design's least size holds the design's letters; larger letters make the window's least
// size grow as far as they need, the panel over the editor with them, and the editor still
// keeps some lines.
void WindowLayoutTest::leastSizeGrowsWithTheLetters() {
    QFETCH(InterfaceLanguage, language);
    QFETCH(int, page);
    QSize designed;
    int designedPanel = 0;
    {
        LeastWindow least(language, 1.0, page);
        designed = least.fixture.window().size();
        designedPanel = least.fixture.find("TopPanel")->height();
        if (language == InterfaceLanguage::English)
            QCOMPARE(designed.width(), 900);
    }
    LeastWindow larger(language, 1.5, page);
    const QSize grown = larger.fixture.window().size();
    QVERIFY2(grown.width() >= designed.width() * 1.4 && grown.height() >= designed.height() * 1.4,
             qPrintable(QString("%1x%2 from %3x%4")
                            .arg(grown.width())
                            .arg(grown.height())
                            .arg(designed.width())
                            .arg(designed.height())));
    const int grownPanel = larger.fixture.find("TopPanel")->height();
    QVERIFY2(grownPanel >= designedPanel * 1.25,
             qPrintable(QString("%1 from %2").arg(grownPanel).arg(designedPanel)));
    QVERIFY2(editorShowsAsManyLines(larger.fixture), qPrintable(linesShown(larger.fixture)));
}

// The swap button's arrow is drawn tall enough to read as an arrow, and the "From:" labels
// beside it keep a gap to its edge and end before their fields.
void WindowLayoutTest::swapButtonReadsAsAnArrow_data() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::newRow("Russian") << InterfaceLanguage::Russian;
    QTest::newRow("English") << InterfaceLanguage::English;
}

void WindowLayoutTest::swapButtonReadsAsAnArrow() {
    QFETCH(InterfaceLanguage, language);
    WindowFixture f(language);
    f.showPage(3);
    auto *swap = f.find<QAbstractButton>("Update_bViceVersa");
    QVERIFY(!swap->icon().isNull());
    QVERIFY(swap->iconSize().height() >= 20);
    QVERIFY(swap->iconSize().width() <= swap->width() - 4);
    const QImage drawn = swap->grab().toImage();
    int inkRows = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qGray(drawn.pixel(x, y)) < 60) {
                ++inkRows;
                break;
            }
        }
    }
    QVERIFY2(inkRows >= 20, qPrintable(QString::number(inkRows)));
    for (auto [label, field] : {std::pair{"Update_Find_lFrom", "Update_Find_eFrom"},
                                std::pair{"Update_Replace_lFrom", "Update_Replace_eFrom"}}) {
        const auto *caption = f.find<QLabel>(label);
        QVERIFY2(caption->x() >= swap->geometry().right() + 2, label);
        const int textEnd =
            caption->x() + caption->fontMetrics().horizontalAdvance(shownCaption(caption->text()));
        QVERIFY2(textEnd <= f.find(field)->x(), label);
    }
}

void WindowLayoutTest::quickAddDialogShowsEveryTextWhole_data() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<qreal>("scale");
    for (qreal scale : {1.0, 1.5}) {
        QTest::addRow("Russian, letters x%.1f", scale) << InterfaceLanguage::Russian << scale;
        QTest::addRow("English, letters x%.1f", scale) << InterfaceLanguage::English << scale;
    }
}

// The quick-add dialog at its one size, with the design's letters and larger ones: each
// group's title and first row clear of its frame, every caption whole, nothing drawn over
// anything else.
void WindowLayoutTest::quickAddDialogShowsEveryTextWhole() {
    QFETCH(InterfaceLanguage, language);
    QFETCH(qreal, scale);
    FontScale letters(scale);
    WindowFixture f(language);
    f.button("Gen_bAddCount")->click();
    QTRY_VERIFY(f.find("QuickAdd")->isVisible());
    QWidget *background = f.find("Q_pBackground");
    QStringList faults = captionFaults(*background) + layoutFaults(directChildren(background));
    for (QGroupBox *group : background->findChildren<QGroupBox *>()) {
        faults += captionFaults(*group) + layoutFaults(directChildren(group));
        faults += groupFrameFaults(*group);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

WINDOW_TEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
