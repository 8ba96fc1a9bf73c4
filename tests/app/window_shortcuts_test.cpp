// The window's keys: each does what its button does, from the editor or a field; none takes a
// key of the editor's or the fields' own editing; the tool tips name them.
#include "example_templates.h"
#include "help_texts.h"
#include "window_fixture.h"
#include "window_shortcuts.h"

#include <Qsci/qscicommandset.h>

#include <QAction>
#include <QPushButton>

using namespace tally::app;

namespace {

// Only the first key combination of the sequence is sent, with its modifiers.
void press(QWidget *target, const QKeySequence &key) {
    const QKeyCombination combination = key[0];
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

// Collects every shortcut of every action on the window, alternatives included.
QList<QKeySequence> windowKeys(const MainWindow &window) {
    QList<QKeySequence> keys;
    for (const QAction *action : window.actions())
        keys.append(action->shortcuts());
    return keys;
}

// What a line edit does with keys of its own on this platform.
const QKeySequence::StandardKey kFieldEditing[] = {
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Cut,
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::SelectAll,
    QKeySequence::Delete,
    QKeySequence::Backspace,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
};

} // namespace

class WindowShortcutsTest : public QObject {
    Q_OBJECT

private slots:
    // Keys of a window reach it while it is the active one.
    void init() {
        // init and cleanup build a fresh fixture for each test function, so no state carries
        // between them.
        m_f = std::make_unique<WindowFixture>(InterfaceLanguage::English);
        m_f->window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_f->window()));
    }
    void cleanup() { m_f.reset(); }

    // The template counts from 1 to 2: Generate replaces the editor with the two numbers, 1 and 2
    // on their own lines, while Insert puts the counter in front of each existing line, turning a
    // and b into 1a and 2b.
    void runKeyRunsTheActivePage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<std::string>("result");
        QTest::newRow("Generate") << 0 << std::string("1\n2\n");
        QTest::newRow("Insert") << 1 << std::string("1a\n2b\n");
    }
    void runKeyRunsTheActivePage() {
        QFETCH(int, page);
        QFETCH(std::string, result);
        WindowFixture &f = *m_f;
        f.setText("Gen_eMainEdit", "<c:1|2,1[-,1,1,1]>");
        f.setText("Gen_eCountString", "2");
        f.setEditor("a\nb\n");
        f.showPage(page);
        f.editor()->setFocus();
        // Sent to the editor, showing the run key works while the editor has focus.
        press(f.editor(), WindowShortcuts::runKey());
        // The run finishes asynchronously, so the result is checked only once the window is idle.
        QVERIFY(f.waitIdle());
        QCOMPARE(f.editorText(), result);
        // The run's own undo key brings the text back; the editor's Ctrl+Z is not it.
        press(f.editor(), WindowShortcuts::undoRunKey());
        QCOMPARE(f.editorText(), std::string("a\nb\n"));
    }

    void stopKeyStopsOnlyARun() {
        WindowFixture &f = *m_f;
        // A count of 2000000000 keeps the run busy long enough for the stop key to arrive first.
        f.setText("Gen_eMainEdit", "line <c:1|2000000000,1[-,1,1,1]>");
        f.setText("Gen_eCountString", "2000000000");
        f.setEditor("before\n");
        // Sent to a field rather than the editor, showing the keys work from there too.
        press(f.edit("Gen_eCountString"), WindowShortcuts::runKey());
        QVERIFY(f.busy());
        press(f.edit("Gen_eCountString"), WindowShortcuts::stopKey());
        QVERIFY(!f.busy());
        // A stopped run leaves the editor as it was, with no partial output.
        QCOMPARE(f.editorText(), std::string("before\n"));
        press(f.editor(), WindowShortcuts::stopKey()); // idle: nothing to stop
        QVERIFY(!f.busy());
    }

    void frameKeysPressTheirButtons() {
        WindowFixture &f = *m_f;
        f.setEditor("text\n");
        press(f.editor(), WindowShortcuts::helpKey());
        // Help replaces the editor's text with the help text of the current language.
        QCOMPARE(QString::fromStdString(f.editorText()), helpText(InterfaceLanguage::English));
        press(f.edit("Gen_eMainEdit"), WindowShortcuts::exampleKey());
        // The example key fills the template field with the first example.
        QCOMPARE(f.edit("Gen_eMainEdit")->text(), exampleTemplate(InterfaceLanguage::English, 0));
        press(f.editor(), WindowShortcuts::clearKey());
        QCOMPARE(f.editorText(), std::string());
        press(f.editor(), WindowShortcuts::languageKey());
        // The window started in English, so the language key switches it to Russian.
        QCOMPARE(f.window().interfaceLanguage(), InterfaceLanguage::Russian);
    }

    void editorKeepsItsOwnUndo() {
        WindowFixture &f = *m_f;
        f.setEditor("");
        f.editor()->setFocus();
        QTest::keyClicks(f.editor(), "ab");
        // With no run done, Ctrl+Z stays the editor's own undo: it removes the typed ab and starts
        // no run.
        QTest::keyClick(f.editor(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.editorText(), std::string());
        QVERIFY(!f.busy());
    }

    void noKeyIsTakenFromEditing() {
        const QList<QKeySequence> keys = windowKeys(m_f->window());
        // At least the seven keys the tool-tip test names must be present.
        QVERIFY(keys.size() >= 7);
        QsciCommandSet *editing = m_f->editor()->standardCommands();
        for (const QKeySequence &key : keys) {
            // QScintilla binds its commands by the combined code of a single key combination, so
            // only the first one of each sequence is checked.
            const int code = key[0].toCombined();
            QVERIFY2(!editing->boundTo(code), qPrintable(key.toString()));
            // Each key is also checked against every binding this platform gives the line edit's
            // standard actions.
            for (QKeySequence::StandardKey standard : kFieldEditing)
                QVERIFY2(!QKeySequence::keyBindings(standard).contains(key),
                         qPrintable(key.toString()));
        }
    }

    void toolTipsNameTheKeys_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("run") << "Ins_bInsertToPos" << WindowShortcuts::runKey();
        QTest::newRow("stop") << "bStop" << WindowShortcuts::stopKey();
        QTest::newRow("undo") << "bUndo" << WindowShortcuts::undoRunKey();
        QTest::newRow("clear") << "bClear" << WindowShortcuts::clearKey();
        QTest::newRow("help") << "bHelp" << WindowShortcuts::helpKey();
        QTest::newRow("example") << "Gen_bExamples" << WindowShortcuts::exampleKey();
        QTest::newRow("language") << "bLang" << WindowShortcuts::languageKey();
    }
    void toolTipsNameTheKeys() {
        QFETCH(QString, button);
        QFETCH(QKeySequence, key);
        // Runs twice, once in English and once after the switch, since the tips are rebuilt in the
        // new language; NativeText gives the key as the platform shows it.
        for (int i = 0; i < 2; ++i) {
            const QString tip = m_f->button(qPrintable(button))->toolTip();
            QVERIFY2(tip.contains(key.toString(QKeySequence::NativeText)), qPrintable(tip));
            m_f->button("bLang")->click(); // and after a language switch
        }
    }

private:
    std::unique_ptr<WindowFixture> m_f;
};

WINDOW_TEST_MAIN(WindowShortcutsTest)
#include "window_shortcuts_test.moc"
