#include "gated_run.h"
#include "run_gate.h"
#include "window_fixture.h"

using namespace tally::app;

namespace {

// More than the editor takes at once, so that the text is built on its own thread; CRLF and
// empty lines, which must come back byte for byte.
std::string largeText() {
    std::string text;
    for (int line = 0; text.size() < (std::size_t{5} << 20); ++line)
        text += "line " + std::to_string(line) + (line % 3 == 0 ? "\r\n" : "\n\n");
    return text + "\r\n\r\n";
}

// More than the editor takes at once, in lines of 0 to 52 letters, every fifth ending in
// CRLF, so that the run's blocks end inside lines and line breaks.
std::string variedLines() {
    std::string text;
    for (int line = 0; text.size() < (std::size_t{5} << 20); ++line) {
        for (int k = 0; k < line * 7919 % 53; ++k)
            text += static_cast<char>('a' + (line + k) % 26);
        text += line % 5 == 0 ? "\r\n" : "\n";
    }
    return text;
}

// Every line that is not empty with its number at its end: Insert at position 0.
std::string numberedAtTheEnd(const std::string &text) {
    std::string result;
    int counter = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::size_t lineEnd = end > start && text[end - 1] == '\r' ? end - 1 : end;
        result.append(text, start, lineEnd - start);
        if (lineEnd > start)
            result += std::to_string(++counter);
        result.append(text, lineEnd, end + 1 - lineEnd);
        start = end + 1;
    }
    return result;
}

// The defaults of Insert, and of Replace searching `replaced` at the start of every line: the
// first `count` lines that are not empty get their number in front, in place of `replaced`.
std::string numberedAtTheStart(const std::string &text, int count, std::string_view replaced = {}) {
    std::string result;
    std::size_t start = 0;
    for (int counter = 0; counter < count && start < text.size();) {
        const std::size_t end = text.find('\n', start) + 1;
        if (text[start] != '\r' && text[start] != '\n') {
            result += std::to_string(++counter);
            start += replaced.size();
        }
        result.append(text, start, end - start);
        start = end;
    }
    return result.append(text, start);
}

// Update's defaults: the numbers 1 to 20, found in that order, become 20 down to 1.
std::string numberedDownFrom20(const std::string &text) {
    std::string result;
    std::size_t start = 0;
    for (int number = 0; number <= 20; ++number) {
        const std::size_t at = text.find("line ", start) + 5;
        result.append(text, start, at - start);
        start = text.find_first_of("\r\n", at);
        if (number == 0)
            result.append(text, at, start - at);
        else
            result += std::to_string(21 - number);
    }
    return result.append(text, start);
}

void postClick(QWidget *button) {
    const QPointF centre = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(centre);
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, centre, global,
                                                        Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                        Qt::LeftButton, {}, {}));
}

} // namespace

class LargeTextHandOverTest : public QObject {
    Q_OBJECT

private slots:
    void undoRestoresTheTextByteForByte_data();
    void undoRestoresTheTextByteForByte();
    void largeResultIsExact();
    void stopBeforeTheRunReadsKeepsUndoOfTheRunBefore();
    void editAfterStopDoesNotReachUndo();
    void stopWithTheResultUnderWayKeepsTheEditorAndUndo();
    void runHoldsTheTextItReads();
    void aPressQueuedWhileStopShowedNeverClicksUndo();
    void searchFieldIgnoresASelectionOverSeveralLines();
};

const char *const kActionButtons[] = {"Gen_bGeneration", "Ins_bInsertToPos", "Replace_bSReplace",
                                      "Update_bUpdate"};

void LargeTextHandOverTest::undoRestoresTheTextByteForByte_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("result");
    const QByteArray crlfAndEmpty("line 1\r\n\r\nline 2\n\n\r\n");
    const QByteArray noFinalBreak("line 1\r\nline 2");
    const QByteArray large = QByteArray::fromStdString(largeText());
    // Generate reads no text: its defaults make the same lines whatever the editor holds.
    QByteArray generated;
    for (int value = 333; value <= 762; value += 33)
        generated +=
            "http://tallyline.example.org/pics/pic00" + QByteArray::number(value) + ".jpg\n";
    QTest::newRow("generate, CRLF and empty lines") << 0 << crlfAndEmpty << generated;
    QTest::newRow("generate, no final line break") << 0 << noFinalBreak << generated;
    QTest::newRow("generate, large") << 0 << large << generated;
    // A last line without a break takes the break of the line before it.
    QTest::newRow("insert, CRLF and empty lines")
        << 1 << crlfAndEmpty << QByteArray("1line 1\r\n\r\n2line 2\n\n\r\n");
    QTest::newRow("insert, no final line break")
        << 1 << noFinalBreak << QByteArray("1line 1\r\n2line 2\r\n");
    // Insert numbers the first 20 lines that are not empty ("line 0" to "line 19").
    QTest::newRow("insert, large")
        << 1 << large << QByteArray::fromStdString(numberedAtTheStart(largeText(), 20));
    QTest::newRow("replace, CRLF and empty lines")
        << 2 << crlfAndEmpty << QByteArray("1 1\r\n\r\n2 2\n\n\r\n");
    QTest::newRow("replace, no final line break")
        << 2 << noFinalBreak << QByteArray("1 1\r\n2 2\r\n");
    QTest::newRow("replace, large")
        << 2 << large << QByteArray::fromStdString(numberedAtTheStart(largeText(), 20, "line"));
    QTest::newRow("update, CRLF and empty lines")
        << 3 << crlfAndEmpty << QByteArray("line 20\r\n\r\nline 19\n\n\r\n");
    QTest::newRow("update, no final line break")
        << 3 << noFinalBreak << QByteArray("line 20\r\nline 19\r\n");
    QTest::newRow("update, large")
        << 3 << large << QByteArray::fromStdString(numberedDownFrom20(largeText()));
}

// Every run reads the document it holds and keeps it for Undo, which swaps it back at once.
void LargeTextHandOverTest::undoRestoresTheTextByteForByte() {
    QFETCH(int, page);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, result);
    WindowFixture f;
    f.setEditor(text.toStdString());
    f.showPage(page);
    f.setText("Replace_eSearch", "line");
    f.button(kActionButtons[page])->click();
    QVERIFY(f.waitIdle(60000));
    QCOMPARE(QByteArray::fromStdString(f.editorText()), result);

    f.button("bUndo")->click();
    QVERIFY(!f.busy());
    QCOMPARE(QByteArray::fromStdString(f.editorText()), text);
    QVERIFY(!f.button("bUndo")->isEnabled());
    QVERIFY(!f.button("bStop")->isVisible());
    // The text is the user's again.
    QTest::keyClick(f.editor(), Qt::Key_Z);
    QCOMPARE(f.editorText().front(), 'z');
}

// Insert over many of the run's blocks, written straight into the run's document: every byte.
void LargeTextHandOverTest::largeResultIsExact() {
    WindowFixture f;
    const std::string text = variedLines();
    f.setEditor(text);
    f.showPage(1);
    f.setText("Ins_ePosition", "0");
    f.setText("Ins_eTo", "100000000");
    f.button("Ins_bInsertToPos")->click();
    QVERIFY(f.waitIdle(60000));
    const std::string expected = numberedAtTheEnd(text);
    QVERIFY2(f.editorText() == expected, "the result differs");
    f.button("bUndo")->click();
    QVERIFY(f.waitIdle(60000));
    QVERIFY(f.editorText() == text);
}

// Stop while the worker makes its document, before it has read any of the large text: the
// window is idle at once, the text stays held until the worker has ended, and Undo still
// brings back the text before the run before.
void LargeTextHandOverTest::stopBeforeTheRunReadsKeepsUndoOfTheRunBefore() {
    WindowFixture f;
    f.setEditor("first\n");
    f.showPage(1);
    f.button("Ins_bInsertToPos")->click();
    QVERIFY(f.waitIdle());
    QCOMPARE(f.editorText(), std::string("1first\n"));

    const std::string large = largeText();
    f.setEditor(large);
    QVERIFY(clickAndHold(f.button("Ins_bInsertToPos"), RunGate::Point::Building));
    QVERIFY(f.busy());
    f.button("bStop")->click();
    QVERIFY(!f.busy());
    EditorView *editor = f.editor();
    QCOMPARE(editor->SendScintilla(QsciScintilla::SCI_GETREADONLY), 1L);
    RunGate::open(RunGate::Point::Building);
    QVERIFY(QTest::qWaitFor(
        [&] { return editor->SendScintilla(QsciScintilla::SCI_GETREADONLY) == 0; }, 60000));
    QVERIFY(f.editorText() == large);
    QVERIFY(f.button("bUndo")->isEnabled());

    f.button("bUndo")->click();
    QCOMPARE(f.editorText(), std::string("first\n"));
}

// A stopped run leaves the large text it held in the editor again, writable, and an edit of it
// must not reach what Undo brings back: the text from before the last good run.
void LargeTextHandOverTest::editAfterStopDoesNotReachUndo() {
    WindowFixture f;
    const std::string original = largeText();
    f.setEditor(original);
    f.showPage(1);
    f.button("Ins_bInsertToPos")->click();
    QVERIFY(f.waitIdle(60000));
    const std::string inserted = f.editorText();
    f.showPage(0);
    f.setText("Gen_eMainEdit", "<c:1|9,1[+,1,1,1]>");
    f.setText("Gen_eCountString", "2000000000");
    RunGate::watch(RunGate::Point::Running);
    f.button("Gen_bGeneration")->click();
    QVERIFY(RunGate::waitUntilReached(RunGate::Point::Running));
    RunGate::open(RunGate::Point::Running);
    f.button("bStop")->click();
    EditorView *editor = f.editor();
    QVERIFY(QTest::qWaitFor(
        [&] { return editor->SendScintilla(QsciScintilla::SCI_GETREADONLY) == 0; }, 60000));
    editor->SendScintilla(QsciScintilla::SCI_GOTOPOS, 0UL);
    QTest::keyClick(editor, Qt::Key_Z);
    QVERIFY(f.editorText() == "z" + inserted);

    f.button("bUndo")->click();
    QVERIFY(f.editorText() == original);
}

// The result's document is filled and on its way to the window when Stop comes: it is dropped,
// and the editor and Undo stay as they were.
void LargeTextHandOverTest::stopWithTheResultUnderWayKeepsTheEditorAndUndo() {
    WindowFixture f;
    f.setEditor("before\r\n");
    f.find<QLabel>("BottomPanel")->setText("status");
    runToQueuedResult(f, largeText());
    QVERIFY(f.busy());
    f.button("bStop")->click();

    QVERIFY(!f.busy());
    QVERIFY(!f.button("bStop")->isVisible());
    QCoreApplication::sendPostedEvents(&f.window().operationControl(), QEvent::MetaCall);
    QCOMPARE(f.editorText(), std::string("before\r\n"));
    QCOMPARE(f.status(), QString("status"));
    QVERIFY(!f.button("bUndo")->isEnabled());
}

// Typing into the text a run reads is refused until the run has handed its result over.
void LargeTextHandOverTest::runHoldsTheTextItReads() {
    WindowFixture f;
    f.setEditor("a\nb\n");
    GatedWorker *worker = nullptr;
    std::string_view read;
    f.window().operationControl().start(Operation::Insert, [&](RunInput input) {
        read = input.text;
        auto made = std::make_unique<GatedWorker>("result\n");
        worker = made.get();
        return made;
    });
    QCOMPARE(read, std::string_view("a\nb\n"));
    QTest::keyClick(f.editor(), Qt::Key_Z);
    QCOMPARE(f.editorText(), std::string("a\nb\n"));
    worker->gate.release();
    QVERIFY(f.waitIdle());
    QCOMPARE(f.editorText(), std::string("result\n"));
    f.button("bUndo")->click();
    QCOMPARE(f.editorText(), std::string("a\nb\n"));
    QTest::keyClick(f.editor(), Qt::Key_Z);
    QCOMPARE(f.editorText(), std::string("za\nb\n"));
}

// The press reached the window while Stop still stood over Undo; the window takes it only
// after the result has put Undo back in front.
void LargeTextHandOverTest::aPressQueuedWhileStopShowedNeverClicksUndo() {
    WindowFixture f;
    f.setEditor("before\n");
    runToQueuedResult(f, "result\n");
    postClick(f.button("bUndo"));
    QTest::qWait(100);
    QCOMPARE(f.editorText(), std::string("result\n"));
    QVERIFY(f.button("bUndo")->isEnabled());

    // A press made once Undo is in front is a click on it.
    QTest::mouseClick(f.button("bUndo"), Qt::LeftButton);
    QCOMPARE(f.editorText(), std::string("before\n"));
}

void LargeTextHandOverTest::searchFieldIgnoresASelectionOverSeveralLines() {
    WindowFixture f;
    f.showPage(2);
    f.setText("Replace_eSearch", "ab");
    f.setText("Replace_eTo", "300");
    f.setEditor(std::string(300, 'x').replace(0, 2, "ab") + "\n" + "ab\n");
    f.button("Replace_bSReplace")->click();
    QVERIFY(f.waitIdle());

    // The run leaves the whole text selected; a press inside it keeps the selection.
    EditorView *editor = f.editor();
    QTest::mousePress(editor->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QCOMPARE(f.edit("Replace_eSearch")->text(), QString("ab"));
    QTest::mouseRelease(editor->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QCOMPARE(f.edit("Replace_eSearch")->text(), QString("ab"));
}

WINDOW_TEST_MAIN(LargeTextHandOverTest)
#include "large_text_handover_test.moc"
