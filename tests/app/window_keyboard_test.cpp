// The window from the keyboard and through a screen reader: every control the keyboard reaches
// has a name, Tab follows the layout, the Alt letters reach their fields, and Save as has its
// key. Every page's controls are found by walking them, so new controls are covered too.
#include "file_actions.h"
#include "shown_caption.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

using namespace tally::app;

namespace {

const char *const kPages[] = {"Gen_Tab", "Ins_Tab", "Replace_Tab", "Update_Tab"};
const char *const kActionButtons[] = {"Gen_bGeneration", "Ins_bInsertToPos", "Replace_bSReplace",
                                      "Update_bUpdate"};

// The forms' rows stand 26 pixels apart: reading order is row by row, left to right.
bool readsBefore(const QWidget *a, const QWidget *b) {
    const int rowA = a->geometry().center().y() / 26;
    const int rowB = b->geometry().center().y() / 26;
    return rowA != rowB ? rowA < rowB : a->x() < b->x();
}

bool takesTab(const QWidget *control) {
    return (control->focusPolicy() & Qt::TabFocus) && control->isVisible() &&
           control->isEnabled() && !control->focusProxy();
}

QList<QWidget *> tabStopsInReadingOrder(const QWidget &container) {
    QList<QWidget *> stops;
    for (QWidget *control :
         container.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (takesTab(control))
            stops << control;
    std::stable_sort(stops.begin(), stops.end(), readsBefore);
    return stops;
}

QStringList namesOf(const QList<QWidget *> &controls) {
    QStringList names;
    for (const QWidget *control : controls)
        names << control->objectName();
    return names;
}

// The controls a screen reader finds that take the keyboard's focus and have no name, and the
// fields and lists that have neither a name of their own nor a caption tied to them.
QStringList unnamedControls(QAccessibleInterface *node) {
    QStringList faults;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child)
            continue;
        const QAccessible::State state = child->state();
        if (!state.invisible) {
            QWidget *widget = qobject_cast<QWidget *>(child->object());
            const QString name = widget ? widget->objectName() : QString("?");
            if (state.focusable && child->text(QAccessible::Name).trimmed().isEmpty())
                faults << name + " has no name";
            const bool field =
                qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget);
            if (field && widget->accessibleName().isEmpty() &&
                child->relations(QAccessible::Label).isEmpty() && widget->objectName() != "")
                faults << name + " has no caption";
            faults += unnamedControls(child);
        }
    }
    return faults;
}

QChar mnemonicOf(const QString &caption) {
    const int at = caption.indexOf(QRegularExpression("&[^&]"));
    return at < 0 ? QChar() : caption[at + 1].toUpper();
}

QString captionOf(const QWidget &control) {
    if (auto *label = qobject_cast<const QLabel *>(&control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(&control))
        return button->text();
    return {};
}

} // namespace

class WindowKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QFETCH(InterfaceLanguage, language);
        m_f = std::make_unique<WindowFixture>(language);
        m_f->window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_f->window()));
    }
    void cleanup() { m_f.reset(); }

    void everyFocusableControlHasAName_data() { pagesInBothLanguages(); }
    void everyFocusableControlHasAName() {
        QFETCH(int, page);
        m_f->showPage(page);
        if (page == 3)
            m_f->button("Update_CheckDelete")->click(); // the delete-mode caption too
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&m_f->window());
        QVERIFY(window);
        const QStringList faults = unnamedControls(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // Tab visits the page's controls row by row, left to right, then its action button, the
    // common buttons left to right, the editor (left with Ctrl+Tab), the preview's toggle,
    // and comes back to the tabs.
    void tabFollowsTheLayout_data() { pagesInBothLanguages(); }
    void tabFollowsTheLayout() {
        QFETCH(int, page);
        m_f->showPage(page);
        QWidget *tabBar = m_f->find<QTabWidget>("Tabs")->tabBar();
        QList<QWidget *> expected{tabBar};
        expected += tabStopsInReadingOrder(*m_f->find(kPages[page]));
        expected << m_f->find(kActionButtons[page]);
        QList<QWidget *> common = tabStopsInReadingOrder(*m_f->find("TopPanel"));
        common.removeIf([&](QWidget *control) {
            return control == m_f->find("Tabs") ||
                   std::count(std::begin(kActionButtons), std::end(kActionButtons),
                              control->objectName());
        });
        expected += common;
        expected << m_f->editor() << m_f->find("bPreview") << tabBar;

        tabBar->setFocus();
        QList<QWidget *> visited{QApplication::focusWidget()};
        while (visited.size() < expected.size()) {
            QWidget *focus = QApplication::focusWidget();
            if (focus == m_f->editor())
                QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
            else
                QTest::keyClick(focus, Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(namesOf(visited), namesOf(expected));
        // Shift+Tab walks back; Ctrl+Shift+Tab leaves the editor backwards.
        QTest::keyClick(tabBar, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m_f->find("bPreview"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m_f->editor());
        QTest::keyClick(m_f->editor(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), common.last());
    }

    // Every caption of a field has an Alt letter, its own on the page beside the common
    // buttons, and it takes the focus to the caption's field.
    void altLettersReachTheirFields_data() { pagesInBothLanguages(); }
    void altLettersReachTheirFields() {
        QFETCH(int, page);
        m_f->showPage(page);
        QWidget *pageWidget = m_f->find(kPages[page]);
        QList<QWidget *> captioned = pageWidget->findChildren<QWidget *>();
        for (QAbstractButton *button :
             m_f->find("TopPanel")
                 ->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
            captioned << button;
        QHash<QChar, QString> owners;
        for (QWidget *control : captioned) {
            if (!control->isVisible())
                continue;
            const QChar letter = mnemonicOf(captionOf(*control));
            if (letter.isNull())
                continue;
            QVERIFY2(!owners.contains(letter),
                     qPrintable(QString("%1 and %2 share Alt+%3")
                                    .arg(owners[letter], control->objectName(), letter)));
            owners.insert(letter, control->objectName());
        }
        for (QLabel *label : pageWidget->findChildren<QLabel *>()) {
            const QChar letter = mnemonicOf(label->text());
            if (!label->isVisible())
                continue;
            // A caption tied to a field has a letter to reach it by.
            QVERIFY2(!letter.isNull() || !label->buddy(),
                     qPrintable(label->objectName() + " has no Alt letter"));
            if (letter.isNull())
                continue;
            QVERIFY2(label->buddy(), qPrintable(label->objectName()));
            if (!label->buddy()->isEnabled())
                continue; // the skip count waits for an after-text
            m_f->find<QTabWidget>("Tabs")->tabBar()->setFocus();
            // Cyrillic letters too: the key code of a letter is its capital's code point.
            const auto key = static_cast<Qt::Key>(letter.unicode());
            for (QTest::KeyAction action : {QTest::Press, QTest::Release})
                QTest::sendKeyEvent(action, &m_f->window(), key, QString(letter.toLower()),
                                    Qt::AltModifier);
            QVERIFY2(QApplication::focusWidget() == label->buddy(),
                     qPrintable(label->objectName() + " Alt+" + letter));
        }
        QVERIFY(owners.size() >= 4);
    }

    // Ctrl+Shift+S is Save as on every desktop: the Save menu shows it and it asks for a file.
    void saveAsHasItsKey_data() {
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::newRow("English") << InterfaceLanguage::English;
    }
    void saveAsHasItsKey() {
        const QKeySequence key(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        QCOMPARE(FileActions::saveAsKey(), key);
        auto *menu = m_f->find<QMenu>("SaveMenu");
        const QList<QAction *> entries = menu->actions();
        QVERIFY(std::any_of(entries.begin(), entries.end(), [&](const QAction *entry) {
            return entry->shortcut() == key && shownCaption(entry->text()).startsWith("Save as");
        }));
        bool asked = false;
        QTimer::singleShot(0, this, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                asked = dialog->acceptMode() == QFileDialog::AcceptSave;
                dialog->reject();
            }
        });
        m_f->editor()->setFocus();
        QTest::keyClick(m_f->editor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(asked);
    }

private:
    static void pagesInBothLanguages() {
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::addColumn<int>("page");
        for (int page = 0; page < 4; ++page) {
            QTest::addRow("%s, English", kPages[page]) << InterfaceLanguage::English << page;
            QTest::addRow("%s, Russian", kPages[page]) << InterfaceLanguage::Russian << page;
        }
    }

    std::unique_ptr<WindowFixture> m_f;
};

WINDOW_TEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"
