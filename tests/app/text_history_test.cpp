// The text's history in the window: Undo and Redo across runs, typing, Help, Clear and Open,
// each step with its own file, the modified mark against the saved bytes, the question before
// unsaved steps are dropped, and the memory the history may keep.
#include "file_actions.h"
#include "file_bytes.h"
#include "help_texts.h"
#include "text_document.h"
#include "window_fixture.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <map>

using namespace tally::app;

class TextHistoryTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> m_f;
    QTemporaryDir m_folder;
    std::map<QString, QByteArray> m_marks;

    QString path(const QString &name) const { return m_folder.filePath(name + ".txt"); }
    FileActions &files() { return m_f->window().fileActions(); }
    TextDocument &document() { return m_f->window().textDocument(); }
    QByteArray text() const { return QByteArray::fromStdString(m_f->editorText()); }

    // What the user does, one word each: "open:a" (answering "Don't save" if asked), "insert",
    // "type:w" at the text's end, "ctrlz", "undo", "redo", "help", "clear", "save", and
    // "mark:X", which remembers the text as X.
    void perform(const QString &command) {
        const QString argument = command.section(u':', 1);
        if (command.startsWith("open:")) {
            if (files().hasUnsavedEdits())
                answerNextQuestion("Don't save");
            QVERIFY(files().confirmDrop());
            QSignalSpy finished(&files(), &FileActions::openFinished);
            files().openFile(path(argument));
            QVERIFY(finished.wait(10000));
        } else if (command == "insert") {
            m_f->showPage(1);
            m_f->setText("Ins_ePosition", "0");
            m_f->button("Ins_bInsertToPos")->click();
            QVERIFY(m_f->waitIdle());
        } else if (command.startsWith("type:")) {
            QTest::keyClick(m_f->editor(), Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(m_f->editor(), argument);
        } else if (command == "ctrlz") {
            QTest::keyClick(m_f->editor(), Qt::Key_Z, Qt::ControlModifier);
        } else if (command == "undo" || command == "redo") {
            // The window's keys reach it once it is active again after a question.
            m_f->window().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&m_f->window()));
            QTest::keyClick(&m_f->window(), Qt::Key_Z,
                            command == "undo"
                                ? Qt::ControlModifier | Qt::AltModifier
                                : Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        } else if (command == "help" || command == "clear") {
            answerNextQuestion("Don't save");
            m_f->button(command == "help" ? "bHelp" : "bClear")->click();
        } else if (command == "save") {
            QVERIFY(saveWritten(files(), files().save()));
        } else if (command.startsWith("mark:")) {
            m_marks[argument] = text();
        } else {
            QFAIL(qPrintable("unknown command " + command));
        }
        QCoreApplication::processEvents();
    }

private slots:
    void init() {
        m_f = std::make_unique<WindowFixture>(InterfaceLanguage::English);
        m_f->window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_f->window()));
        m_f->editor()->setFocus();
        writeFile(path("a"), "alpha\n");
        writeFile(path("b"), "beta\n");
        m_marks = {{"A", "alpha\n"},
                   {"B", "beta\n"},
                   {"Help", helpText(InterfaceLanguage::English).toUtf8()}};
    }
    void cleanup() { m_f.reset(); }

    void steps_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("shownMark");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("canUndo");
        QTest::addColumn<bool>("canRedo");
        QTest::addColumn<bool>("unsaved");

        QTest::newRow("undo after open stays with the opened file")
            << "open:a insert open:b undo save"
            << "B"
            << "b" << false << false << false << false;
        QTest::newRow("undo then redo gives the typing back")
            << "open:a insert type:w mark:T undo redo"
            << "T"
            << "a" << true << true << false << true;
        QTest::newRow("undo, typing, redo keeps both steps' typing")
            << "open:a insert type:w undo type:v mark:V redo undo"
            << "V"
            << "a" << true << false << true << true;
        QTest::newRow("ctrl+z undoes typing inside the step")
            << "open:a insert mark:R type:w ctrlz"
            << "R"
            << "a" << true << true << false << true;
        QTest::newRow("ctrl+z back to the saved bytes clears the mark")
            << "open:a type:w ctrlz"
            << "A"
            << "a" << false << false << false << false;
        QTest::newRow("clear over typing, then undo, gives back the text and its file")
            << "open:a type:w mark:T clear undo"
            << "T"
            << "a" << true << false << true << true;
        QTest::newRow("clear over typing leaves a step to save")
            << "open:a type:w clear"
            << ""
            << "" << false << true << false << true;
        QTest::newRow("help then undo gives back the file")
            << "open:a help undo"
            << "A"
            << "a" << false << false << true << false;
        QTest::newRow("a run undone to the saved bytes is not modified")
            << "open:a insert undo"
            << "A"
            << "a" << false << false << true << true;
        QTest::newRow("undo after a save differs from the file")
            << "open:a insert mark:R save undo"
            << "A"
            << "a" << true << false << true << true;
        QTest::newRow("redo after a save is the saved text")
            << "open:a insert mark:R save undo redo"
            << "R"
            << "a" << false << true << false << false;
        QTest::newRow("a new step drops the steps redo would show")
            << "open:a insert undo help"
            << "Help"
            << "" << false << true << false << false;
        QTest::newRow("the help at start is nobody's work")
            << "help clear"
            << ""
            << "" << false << true << false << false;
    }

    // Each step shows its own text and file, the mark compares with the bytes in the file, and
    // nothing of another file ever shows under a file's name.
    void steps() {
        QFETCH(QString, script);
        QFETCH(QString, shownMark);
        QFETCH(QString, file);
        QFETCH(bool, modified);
        QFETCH(bool, canUndo);
        QFETCH(bool, canRedo);
        QFETCH(bool, unsaved);
        for (const QString &command : script.split(u' '))
            perform(command);
        QTRY_COMPARE(m_f->window().isWindowModified(), modified);
        QCOMPARE(text(), m_marks[shownMark]);
        QCOMPARE(QFileInfo(files().filePath()).completeBaseName(), file);
        QCOMPARE(m_f->window().windowTitle().startsWith(file + ".txt"), !file.isEmpty());
        QCOMPARE(m_f->button("bUndo")->isEnabled(), canUndo);
        QCOMPARE(m_f->button("bRedo")->isEnabled(), canRedo);
        QCOMPARE(files().hasUnsavedEdits(), unsaved);
        // Only "save" writes, and only to the file of the step it saves.
        QCOMPARE(fileBytes(path("b")), QByteArray("beta\n"));
        if (!script.contains("save"))
            QCOMPARE(fileBytes(path("a")), QByteArray("alpha\n"));
    }

    // Closing asks about a step that is not shown, shows it, and Save writes it to its file.
    void closingSavesAStepThatIsNotShown() {
        for (const char *command : {"open:a", "type:w", "mark:T", "clear"})
            perform(command);
        answerNextQuestion("Cancel");
        QVERIFY(!m_f->window().close());
        QCOMPARE(text(), m_marks["T"]);
        answerNextQuestion("Save");
        QVERIFY(!m_f->window().close()); // not before the save has ended
        QVERIFY(saveWritten(files(), true));
        QVERIFY(!m_f->window().isVisible());
        QCOMPARE(fileBytes(path("a")), m_marks["T"]);
    }

    // Past the budget the oldest steps go; the one Undo shows next always stays.
    void historyKeepsWithinItsBudget() {
        document().setHistoryBudget(100);
        m_f->setEditor(std::string(80, 'x') + "\n");
        for (const char *command : {"insert", "insert", "insert", "mark:Third", "insert"})
            perform(command);
        QCOMPARE(document().stepCount(), std::size_t{2});
        perform("undo");
        QCOMPARE(text(), m_marks["Third"]);
        QVERIFY(!m_f->button("bUndo")->isEnabled());

        document().setHistoryBudget(1000);
        for (int run = 0; run < 4; ++run)
            perform("insert");
        QCOMPARE(document().stepCount(), std::size_t{5});
    }
};

WINDOW_TEST_MAIN(TextHistoryTest)
#include "text_history_test.moc"
