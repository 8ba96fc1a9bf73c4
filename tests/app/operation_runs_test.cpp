/*
 * Drives the main window through a WindowFixture as a user would: fields are filled, text is set,
 * an action or control button is clicked, and the test checks the editor text, the status label,
 * which buttons are enabled or visible, any error box, and what Undo and Redo bring back. Runs
 * happen on a worker. RunGate points (Running, Reported) hold a run at a chosen step, so Stop or a
 * second run can be pressed at an exact moment. FailingWorker, started directly through
 * operationControl(), yields failures that belong to no field. The order of kActionButtons must
 * match the page indexes used by showPage.
 */
#include "gated_run.h"
#include "run_error.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>

using namespace tally::app;

namespace {

using Fields = QList<QPair<QString, QString>>;

// Field names become Latin-1 C strings for setText. The temporary array lives until the end of the
// call.
void fill(WindowFixture &f, const Fields &fields) {
    for (const auto &[name, text] : fields)
        f.setText(name.toLatin1().constData(), text);
}

// Indexed by page: 0 generate, 1 insert, 2 replace, 3 update. Tests click kActionButtons[page]
// after showPage(page).
const char *const kActionButtons[] = {"Gen_bGeneration", "Ins_bInsertToPos", "Replace_bSReplace",
                                      "Update_bUpdate"};

// Returns false as soon as any of the four buttons is disabled.
bool actionButtonsEnabled(const WindowFixture &f) {
    for (const char *name : kActionButtons) {
        if (!f.button(name)->isEnabled())
            return false;
    }
    return true;
}

// Never ends on its own before the result would pass 1 GiB: long enough to be stopped.
const QString kEndlessTemplate = QStringLiteral("<c:1|9,1[+,1,1,1]>");
// Two billion lines still fits a signed 32-bit count, so the field parses; the run is meant to be
// stopped, not finished.
const QString kEndlessCount = QStringLiteral("2000000000");

// Lets a run go as far as sending its result or failure, then presses Stop before the window
// has taken what it sent.
void stopOnceItReported(WindowFixture &f, const char *button) {
    // A failing QVERIFY here returns only from this helper, so the calling test goes on without
    // the Stop click.
    QVERIFY(clickAndHold(f.button(button), RunGate::Point::Reported));
    // Stop is clicked before control returns to the event loop, so the result or failure the
    // worker just sent is still queued when the run is stopped.
    RunGate::open(RunGate::Point::Reported);
    f.button("bStop")->click();
}

// Fills the generation page's fields, so callers that moved to another page call showPage(0)
// first.
void startEndlessRun(WindowFixture &f) {
    f.setText("Gen_eMainEdit", kEndlessTemplate);
    f.setText("Gen_eCountString", kEndlessCount);
    f.button("Gen_bGeneration")->click();
}

// A worker that fails the way a run can fail.
class FailingWorker : public OperationWorker {
public:
    // Failure 0 throws ResultTooLargeError; any other value throws std::bad_alloc.
    explicit FailingWorker(int failure) : m_failure(failure) {}

protected:
    std::optional<std::int64_t> execute(tally::RunControl &control, tally::LineSink &) override {
        // Reports some progress first, so the failure arrives after the Stop caption has changed.
        control.progress(40);
        if (m_failure == 0)
            throw tally::ResultTooLargeError();
        throw std::bad_alloc();
    }

private:
    int m_failure;
};

} // namespace

// Lets InterfaceLanguage be a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(InterfaceLanguage)

class OperationRunsTest : public QObject {
    Q_OBJECT

private slots:
    void runFromButtonToSummary_data();
    void runFromButtonToSummary();
    void failedRunReportsTheFieldAndReturnsToIdle_data();
    void failedRunReportsTheFieldAndReturnsToIdle();
    void failureWithoutAFieldIsReportedToo_data();
    void failureWithoutAFieldIsReportedToo();
    void anyNumberGreysTheFindFieldsAndRenumbers();
    void undoBringsBackTheTextBeforeTheLatestRun();
    void undoOfARunOnAnEmptyEditorLeavesItEmpty();
    void failedOrStoppedRunLeavesUndoAsItWas_data();
    void failedOrStoppedRunLeavesUndoAsItWas();
    void helpAndClearAreUndone_data();
    void helpAndClearAreUndone();
    void clearOfAnEmptyEditorKeepsUndo();
    void stopDiscardsTheRunAndIgnoresLateReports();
    void failureSentBeforeStopShowsNoBox();
    void resultOfAStoppedRunIsNotAppliedToTheNext();
    void languageSwitchDuringARunChangesTheNextCaption();
};

// page selects both the page shown and the button clicked in kActionButtons. fields are set by
// object name before the run.
void OperationRunsTest::runFromButtonToSummary_data() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<int>("page");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("summary");

    QTest::newRow("generate") << InterfaceLanguage::English << 0
                              << Fields{{"Gen_eMainEdit", "x<c:1|3,1[-,1,1,1]>"}}
                              << QByteArray("old") << QByteArray("x1\nx2\nx3\n")
                              << QString("3 - Generated");
    QTest::newRow("generate, Russian")
        << InterfaceLanguage::Russian << 0 << Fields{{"Gen_eMainEdit", "№<c:1|2,1[-,1,1,1]>"}}
        << QByteArray() << QByteArray("№1\n№2\n") << QString("2 - Сгенерировано");
    // A template with no tag keeps no line, so the result is empty and the count is 0.
    QTest::newRow("generate, nothing kept")
        << InterfaceLanguage::English << 0 << Fields{{"Gen_eMainEdit", "no tag"}}
        << QByteArray("old\n") << QByteArray() << QString("0 - Generated");
    // The empty line gets no number but stays, also at the end of the text.
    QTest::newRow("insert") << InterfaceLanguage::English << 1 << Fields{{"Ins_ePosition", "0"}}
                            << QByteArray("a\nb\n\nc\n\n") << QByteArray("a1\nb2\n\nc3\n\n")
                            << QString("In all: 5  Added: 3");
    QTest::newRow("insert, restarting at headings")
        << InterfaceLanguage::English << 1 << Fields{{"Ins_ePosition", "0"}, {"Ins_eResetAt", "#"}}
        << QByteArray("# A\nx\ny\n# B\nz\n") << QByteArray("# A\nx1\ny2\n# B\nz1\n")
        << QString("In all: 5  Added: 3");
    // Both "ab" are replaced, the first by 5 and the next by 6. The last line gains a line end,
    // and all three lines are counted.
    QTest::newRow("replace") << InterfaceLanguage::English << 2
                             << Fields{{"Replace_eSearch", "ab"}, {"Replace_eFrom", "5"}}
                             << QByteArray("xaby\nq\nab") << QByteArray("x5y\nq\n6\n")
                             << QString("In all: 3  Replaced: 2");
    QTest::newRow("update, Russian")
        << InterfaceLanguage::Russian << 3 << Fields{} << QByteArray("pic1\npic2\npic3\n")
        << QByteArray("pic20\npic19\npic18\n") << QString("Всего строк: 3  Заменено: 3");
}

// Checks both the busy state right after the click and the idle state after the run.
void OperationRunsTest::runFromButtonToSummary() {
    QFETCH(InterfaceLanguage, language);
    QFETCH(int, page);
    QFETCH(Fields, fields);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QFETCH(QString, summary);

    WindowFixture f(language);
    f.showPage(page);
    fill(f, fields);
    f.setEditor(input.toStdString());
    f.button(kActionButtons[page])->click();

    // The Stop caption is a prefix plus a percentage. Right after the click no progress has been
    // reported yet, so it reads 0%.
    const QString prefix = language == InterfaceLanguage::Russian ? "Стоп " : "Stop ";
    QVERIFY(f.busy());
    QVERIFY(f.button("bStop")->isVisible());
    // Stop takes exactly the place of Undo and Redo together.
    QCOMPARE(f.button("bStop")->geometry(),
             f.button("bUndo")->geometry().united(f.button("bRedo")->geometry()));
    QVERIFY(!f.button("bRedo")->isEnabled());
    QCOMPARE(f.button("bStop")->text(), prefix + "0%");
    QVERIFY(!f.button(kActionButtons[page])->isEnabled());

    QVERIFY(f.waitIdle());
    QVERIFY2(!f.errorBox(), qPrintable(f.errorBox() ? f.errorBox()->text() : QString()));
    QCOMPARE(QByteArray::fromStdString(f.editorText()), output);
    QCOMPARE(f.status(), summary);
    QVERIFY(actionButtonsEnabled(f));
    QVERIFY(!f.button("bStop")->isVisible());
    QVERIFY(f.button("bUndo")->isEnabled());
    // After a run the whole text is selected.
    QCOMPARE(f.editor()->selectedText().size(), f.editor()->text().size());
}

// The Find fields go grey, and a bad text left in them does not stop the run.
void OperationRunsTest::anyNumberGreysTheFindFieldsAndRenumbers() {
    WindowFixture f;
    f.showPage(3);
    // "x" is an invalid number in a Find field; once the field is greyed it must not fail the run.
    fill(f, {{"Update_Find_eFrom", "x"},
             {"Update_Replace_eFrom", "1"},
             {"Update_Replace_eTo", "99"},
             {"Update_eResetAt", "#"}});
    f.find<QCheckBox>("Update_CheckFindAny")->setChecked(true);
    for (const char *name : {"Update_Find_eFrom", "Update_Find_eTo", "Update_Find_eStep",
                             "Update_eZerosS", "Update_eRepeatS"})
        QVERIFY2(!f.edit(name)->isEnabled(), name);
    QVERIFY(!f.find<QComboBox>("Update_cbTypeCounterS")->isEnabled());
    // With "#" as the restart mark, the second "3." becomes 4 and the "7." after "# 2" restarts at
    // 1. That makes five renumbered lines out of seven.
    f.setEditor("# 1\n1. a\n2. b\n3. new\n3. c\n# 2\n7. d\n");
    f.button("Update_bUpdate")->click();
    QVERIFY(f.waitIdle());
    QVERIFY2(!f.errorBox(), qPrintable(f.errorBox() ? f.errorBox()->text() : QString()));
    QCOMPARE(f.editorText(), std::string("# 1\n1. a\n2. b\n3. new\n4. c\n# 2\n1. d\n"));
    QCOMPARE(f.status(), QString("In all: 7  Replaced: 5"));
    // Unchecking gives the Find fields back.
    f.find<QCheckBox>("Update_CheckFindAny")->setChecked(false);
    QVERIFY(f.edit("Update_Find_eFrom")->isEnabled());
}

void OperationRunsTest::failedRunReportsTheFieldAndReturnsToIdle_data() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<int>("page");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("message");

    // Each message names the field by its label in the chosen language and quotes the text as
    // typed.
    QTest::newRow("line count") << InterfaceLanguage::English << 0
                                << Fields{{"Gen_eCountString", "abc"}}
                                << QString("The field \"Number of rows\": \"abc\" is not a "
                                           "whole number.");
    // The tag "<c:|5,1[-,1,1,1]>" is 17 characters long, hence characters 1-17, and its empty
    // "from" is quoted as "".
    QTest::newRow("tag field") << InterfaceLanguage::Russian << 0
                               << Fields{{"Gen_eMainEdit", "<c:|5,1[-,1,1,1]>"}}
                               << QString("Тег 1 (символы 1-17), поле \"от\": \"\" не целое "
                                          "число.");
    // The first tag runs from character 2 to 19 after "a", "b" is 20, and the 17-character second
    // tag spans 21-37. Its step is missing after "10", so the comma it expects is named.
    QTest::newRow("step left out names the second tag and the delimiter")
        << InterfaceLanguage::English << 0
        << Fields{{"Gen_eMainEdit", "a<c:1|5,1[-,1,1,1]>b<c:1|10[-,1,1,1]>"}}
        << QString("Tag 2 (characters 21-37), field \"step\": missing (looked for \",\").");
    // After "x", the tag starts at character 2 and its 18 characters end at 19, where the closing
    // ">" is missing.
    QTest::newRow("no end tag, Russian")
        << InterfaceLanguage::Russian << 0 << Fields{{"Gen_eMainEdit", "x<c:1|10,1[-,1,1,1]"}}
        << QString("Тег 1 (символы 2-19), поле \"Тег для счетчика\": нет (искали \">\").");
    QTest::newRow("insert to, by the name users look for")
        << InterfaceLanguage::Russian << 1 << Fields{{"Ins_eTo", "двадцать"}}
        << QString("Поле \"До\": \"двадцать\" не целое число.");
    QTest::newRow("replace step") << InterfaceLanguage::English << 2
                                  << Fields{{"Replace_eSearch", "a"}, {"Replace_eStep", "1x"}}
                                  << QString("The field \"Step\": \"1x\" is not a whole number.");
    QTest::newRow("update find from")
        << InterfaceLanguage::English << 3 << Fields{{"Update_Find_eFrom", "one"}}
        << QString("The field \"Search: From\": \"one\" is not a whole number.");
}

void OperationRunsTest::failedRunReportsTheFieldAndReturnsToIdle() {
    QFETCH(InterfaceLanguage, language);
    QFETCH(int, page);
    QFETCH(Fields, fields);
    QFETCH(QString, message);

    WindowFixture f(language);
    f.showPage(page);
    fill(f, fields);
    const std::string input = "a1\na2\n";
    f.setEditor(input);
    // The status is set by hand so the test can show that a failed run leaves it untouched.
    f.find<QLabel>("BottomPanel")->setText("before");
    f.button(kActionButtons[page])->click();

    QVERIFY(f.waitIdle());
    QVERIFY(f.errorBox());
    QCOMPARE(f.errorBox()->text(), message);
    QCOMPARE(f.errorBox()->icon(), QMessageBox::Critical);
    QVERIFY(actionButtonsEnabled(f));
    QVERIFY(!f.button("bStop")->isVisible());
    QCOMPARE(f.editorText(), input);
    QCOMPARE(f.status(), QString("before"));

    // Nothing to undo before, nothing after.
    QVERIFY(!f.button("bUndo")->isEnabled());
}

void OperationRunsTest::failureWithoutAFieldIsReportedToo_data() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("message");
    QTest::newRow("too large") << InterfaceLanguage::English << 0
                               << QString("The result would be larger than 1 GiB.");
    QTest::newRow("too large, Russian")
        << InterfaceLanguage::Russian << 0 << QString("Результат был бы больше 1 ГиБ.");
    QTest::newRow("out of memory") << InterfaceLanguage::English << 1
                                   << QString("There was not enough memory for the result.");
}

void OperationRunsTest::failureWithoutAFieldIsReportedToo() {
    QFETCH(InterfaceLanguage, language);
    QFETCH(int, failure);
    QFETCH(QString, message);

    WindowFixture f(language);
    f.setEditor("kept");
    // Starts a run directly with a worker factory, skipping the fields. The RunInput is ignored
    // and the run fails after reporting progress.
    f.window().operationControl().start(Operation::Generate, [failure](RunInput) {
        return std::make_unique<FailingWorker>(failure);
    });
    QVERIFY(f.waitIdle());
    QVERIFY(f.errorBox());
    QCOMPARE(f.errorBox()->text(), message);
    QVERIFY(actionButtonsEnabled(f));
    QVERIFY(!f.button("bStop")->isVisible());
    QCOMPARE(f.editorText(), std::string("kept"));
}

// The runs stack up as Undo steps, and Redo goes forward again.
void OperationRunsTest::undoBringsBackTheTextBeforeTheLatestRun() {
    WindowFixture f;
    const std::string original = "first\n\n\n";
    f.setEditor(original);
    f.setText("Gen_eMainEdit", "<c:1|2,1[-,1,1,1]>");
    f.button("Gen_bGeneration")->click();
    QVERIFY(f.waitIdle());
    const std::string afterFirst = "1\n2\n";
    QCOMPARE(f.editorText(), afterFirst);

    // Insert numbers the lines "1" and "2" into "11" and "22".
    f.showPage(1);
    f.button("Ins_bInsertToPos")->click();
    QVERIFY(f.waitIdle());
    QCOMPARE(f.editorText(), std::string("11\n22\n"));

    f.button("bUndo")->click();
    QCOMPARE(f.editorText(), afterFirst);
    QCOMPARE(f.status(), QString("2"));
    // Every step back, down to the text before the first run; no further.
    f.button("bUndo")->click();
    QCOMPARE(f.editorText(), original);
    QVERIFY(!f.button("bUndo")->isEnabled());
    f.button("bRedo")->click();
    QCOMPARE(f.editorText(), afterFirst);

    // A run after Redo is undone back to the text it started from.
    f.button("Ins_bInsertToPos")->click();
    QVERIFY(f.waitIdle());
    f.button("bUndo")->click();
    QCOMPARE(f.editorText(), afterFirst);

    // Text set outside any run is what Undo brings back after the next run.
    f.setEditor(original);
    f.button("Ins_bInsertToPos")->click();
    QVERIFY(f.waitIdle());
    f.button("bUndo")->click();
    QCOMPARE(f.editorText(), original);
}

void OperationRunsTest::undoOfARunOnAnEmptyEditorLeavesItEmpty() {
    WindowFixture f;
    f.setEditor("");
    f.button("Gen_bGeneration")->click();
    QVERIFY(f.waitIdle());
    // The initial template's fourteen lines.
    std::string generated;
    // From 333 to 762 in steps of 33 makes (762-333)/33+1 = 14 lines.
    for (int value = 333; value <= 762; value += 33)
        generated += "http://tallyline.example.org/pics/pic00" + std::to_string(value) + ".jpg\n";
    QCOMPARE(f.editorText(), generated);
    f.button("bUndo")->click();
    QCOMPARE(f.editorText(), std::string());
    QCOMPARE(f.status(), QString("0"));
}

void OperationRunsTest::failedOrStoppedRunLeavesUndoAsItWas_data() {
    QTest::addColumn<bool>("stopped");
    QTest::newRow("failed on a field") << false;
    QTest::newRow("stopped") << true;
}

// Undo still brings back the text from before the last good run, not the one the failed or
// stopped run started from.
void OperationRunsTest::failedOrStoppedRunLeavesUndoAsItWas() {
    QFETCH(bool, stopped);
    WindowFixture f;
    // The CRLF line ends and the missing final line end go through the insert run unchanged in
    // what Undo restores.
    const std::string original = "a\r\n\r\nb";
    f.setEditor(original);
    f.showPage(1);
    f.button("Ins_bInsertToPos")->click();
    QVERIFY(f.waitIdle());
    const std::string inserted = f.editorText();

    if (stopped) {
        f.showPage(0);
        startEndlessRun(f);
        QVERIFY(f.busy());
        f.button("bStop")->click();
    } else {
        // "x" is not a whole number in the To field, so the run fails before changing the text.
        f.setText("Ins_eTo", "x");
        f.button("Ins_bInsertToPos")->click();
        QVERIFY(f.waitIdle());
        QVERIFY(f.errorBox());
    }
    QCOMPARE(f.editorText(), inserted);
    QVERIFY(f.button("bUndo")->isEnabled());
    // The text is the user's again once the worker has let go of it, and an edit of it is no
    // part of Undo.
    QTRY_COMPARE(f.editor()->SendScintilla(QsciScintilla::SCI_GETREADONLY), 0L);
    f.editor()->SendScintilla(QsciScintilla::SCI_GOTOPOS, 0UL);
    // The typed z adds one byte at the start. The following Undo skips it and goes straight back
    // to the text before the insert run.
    QTest::keyClick(f.editor(), Qt::Key_Z);
    QCOMPARE(f.editorText().size(), inserted.size() + 1);
    f.button("bUndo")->click();
    QCOMPARE(f.editorText(), original);
}

void OperationRunsTest::helpAndClearAreUndone_data() {
    QTest::addColumn<bool>("help");
    QTest::newRow("clear") << false;
    QTest::newRow("help") << true;
}

// What Help or Clear replaced comes back whole, a step after the run's.
void OperationRunsTest::helpAndClearAreUndone() {
    QFETCH(bool, help);
    WindowFixture f;
    f.setEditor("before");
    // The template ends in a lone carriage return, which the run accepts.
    f.setText("Gen_eMainEdit", "x<c:1|2,1[-,1,1,1]>\r");
    f.button("Gen_bGeneration")->click();
    QVERIFY(f.waitIdle());
    const std::string generated = f.editorText();

    f.button(help ? "bHelp" : "bClear")->click();
    QVERIFY(f.editorText() != generated);
    // Clear leaves an empty editor and Help puts text in it; both replace the generated text.
    QCOMPARE(f.editorText().empty(), !help);
    QVERIFY(f.button("bUndo")->isEnabled());
    f.button("bUndo")->click();
    QCOMPARE(f.editorText(), generated);
    f.button("bUndo")->click();
    QCOMPARE(f.editorText(), std::string("before"));
    QVERIFY(!f.button("bUndo")->isEnabled());
}

// Clear of an empty editor replaces nothing: Undo keeps what it had.
void OperationRunsTest::clearOfAnEmptyEditorKeepsUndo() {
    WindowFixture f;
    // Generation uses the template already in the field. Emptying the editor by hand and then
    // pressing Clear adds no Undo step, so one Undo returns to "before".
    f.setEditor("before");
    f.button("Gen_bGeneration")->click();
    QVERIFY(f.waitIdle());
    f.setEditor("");
    f.button("bClear")->click();
    f.button("bUndo")->click();
    QCOMPARE(f.editorText(), std::string("before"));
}

void OperationRunsTest::stopDiscardsTheRunAndIgnoresLateReports() {
    WindowFixture f;
    f.setEditor("kept\n");
    f.find<QLabel>("BottomPanel")->setText("status");
    // The run is held at Running until the gate is opened, so the test knows the worker has
    // started before it checks the busy state.
    RunGate::watch(RunGate::Point::Running);
    startEndlessRun(f);
    QVERIFY(RunGate::waitUntilReached(RunGate::Point::Running));
    RunGate::open(RunGate::Point::Running);

    // Neither Enter starts a second run.
    QTest::keyClick(f.edit("Gen_eCountString"), Qt::Key_Return);
    QTest::keyClick(f.edit("Gen_eMainEdit"), Qt::Key_Return);
    QVERIFY(f.busy());
    QCOMPARE(f.edit("Gen_eMainEdit")->text(), kEndlessTemplate);
    // What cannot act during a run looks it, and acts again after the run.
    const char *const idleOnly[] = {"bOpen", "bSave", "bHelp", "bClear"};
    for (const char *name : idleOnly)
        QVERIFY2(!f.button(name)->isEnabled(), name);

    // Stop takes effect at once: busy ends and the buttons come back without the event loop
    // running.
    f.button("bStop")->click();
    QVERIFY(!f.busy());
    for (const char *name : idleOnly)
        QVERIFY2(f.button(name)->isEnabled(), name);
    QVERIFY(!f.button("bStop")->isVisible());
    QVERIFY(actionButtonsEnabled(f));
    // Undo stays as it was before the run: there was nothing to undo.
    QVERIFY(!f.button("bUndo")->isEnabled());

    // The worker has ended: whatever it sent is queued by now.
    const QString caption = f.button("bStop")->text();
    // Delivers whatever the stopped worker queued; none of it may change the text, the status or
    // the caption, or open a box.
    QCoreApplication::processEvents();
    QCOMPARE(f.editorText(), std::string("kept\n"));
    QCOMPARE(f.status(), QString("status"));
    QCOMPARE(f.button("bStop")->text(), caption);
    QVERIFY(!f.errorBox());
}

// The run failed and said so just before Stop was pressed: the failure goes with the run.
void OperationRunsTest::failureSentBeforeStopShowsNoBox() {
    WindowFixture f;
    f.setEditor("kept\n");
    f.find<QLabel>("BottomPanel")->setText("status");
    // "x" where a number belongs makes the run fail on a field, and Stop is pressed once that
    // failure is sent.
    f.setText("Gen_eMainEdit", "<c:1|x,1[-,1,1,1]>");
    stopOnceItReported(f, "Gen_bGeneration");

    QCoreApplication::processEvents();
    QVERIFY2(!f.errorBox(), qPrintable(f.errorBox() ? f.errorBox()->text() : QString()));
    QVERIFY(!f.busy());
    QCOMPARE(f.editorText(), std::string("kept\n"));
    QCOMPARE(f.status(), QString("status"));
}

// A stopped run's result that arrives while the next run goes is not that run's result.
void OperationRunsTest::resultOfAStoppedRunIsNotAppliedToTheNext() {
    WindowFixture f;
    f.setEditor("kept\n");
    f.setText("Gen_eMainEdit", "x<c:1|3,1[-,1,1,1]>");
    stopOnceItReported(f, "Gen_bGeneration");

    f.showPage(1);
    // Insert is held at Running, so the stopped run's queued result is delivered while the new run
    // is busy.
    QVERIFY(clickAndHold(f.button("Ins_bInsertToPos"), RunGate::Point::Running));
    QCoreApplication::processEvents();
    QCOMPARE(f.editorText(), std::string("kept\n"));
    QVERIFY(f.busy());

    RunGate::open(RunGate::Point::Running);
    QVERIFY(f.waitIdle());
    // Insert numbered the single line of "kept\n", showing the stopped run's "x1 x2 x3" was never
    // applied.
    QCOMPARE(f.editorText(), std::string("1kept\n"));
    QCOMPARE(f.status(), QString("In all: 1  Added: 1"));
    f.button("bUndo")->click();
    QCOMPARE(f.editorText(), std::string("kept\n"));
}

void OperationRunsTest::languageSwitchDuringARunChangesTheNextCaption() {
    WindowFixture f(InterfaceLanguage::English);
    startEndlessRun(f);
    // Waits until the first progress report has changed the caption away from 0%.
    QVERIFY(QTest::qWaitFor([&] { return f.button("bStop")->text() != "Stop 0%"; }, 10000));
    QVERIFY(f.button("bStop")->text().startsWith("Stop "));

    f.button("bLang")->click();
    // The language switch rewrites the caption at once without a percentage. The next progress
    // report adds it back in the new language.
    QCOMPARE(f.button("bStop")->text(), QString("Стоп"));
    QVERIFY(QTest::qWaitFor([&] { return f.button("bStop")->text().startsWith("Стоп "); }, 10000));
    QVERIFY(f.busy());
    f.button("bStop")->click();
    QVERIFY(!f.busy());
}

WINDOW_TEST_MAIN(OperationRunsTest)
#include "operation_runs_test.moc"
