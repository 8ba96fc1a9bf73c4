#include "gated_run.h"
#include "run_gate.h"
#include "window_fixture.h"

#include "document_build.h"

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

// Insert's defaults: the first `count` lines that are not empty get their number in front.
std::string numberedAtTheStart(const std::string &text, int count) {
    std::string result;
    std::size_t start = 0;
    for (int counter = 0; counter < count && start < text.size();) {
        if (text[start] != '\r' && text[start] != '\n')
            result += std::to_string(++counter);
        const std::size_t end = text.find('\n', start) + 1;
        result.append(text, start, end - start);
        start = end;
    }
    return result.append(text, start);
}

// The abandoned threads of the window's runs have ended and are gone.
bool buildsGone(WindowFixture &f) {
    return f.window().operationControl().findChildren<DocumentBuild *>().isEmpty();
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
    void stopDuringTheCopyKeepsUndoOfTheRunBefore();
    void editAfterStopDoesNotReachUndo();
    void stopDuringTheResultsHandOverKeepsTheEditorAndUndo();
    void stopDuringUndosHandOverGivesUndoBack();
    void aPressQueuedWhileStopShowedNeverClicksUndo();
    void searchFieldIgnoresASelectionOverSeveralLines();
};

void LargeTextHandOverTest::undoRestoresTheTextByteForByte_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("result");
    const QByteArray large = QByteArray::fromStdString(largeText());
    QTest::newRow("small, CRLF and empty lines")
        << 1 << QByteArray("a\r\n\r\nb\n\n\r\n") << QByteArray("1a\r\n\r\n2b\n\n\r\n");
    QTest::newRow("no final line break") << 1 << QByteArray("a\r\nb") << QByteArray("1a\r\n2b\r\n");
    // Copied for the run off the interface thread, built back into a document on one. Insert
    // numbers the first 20 lines that are not empty ("line 0" to "line 19").
    const QByteArray numbered = QByteArray::fromStdString(numberedAtTheStart(largeText(), 20));
    QTest::newRow("large, under Insert") << 1 << large << numbered;
    // Generate reads no text: Undo swaps the old document back.
    QByteArray generated;
    for (int value = 333; value <= 762; value += 33)
        generated +=
            "http://tallyline.example.org/pics/pic00" + QByteArray::number(value) + ".jpg\n";
    QTest::newRow("large, under Generate") << 0 << large << generated;
}

void LargeTextHandOverTest::undoRestoresTheTextByteForByte() {
    QFETCH(int, page);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, result);
    WindowFixture f;
    f.setEditor(text.toStdString());
    f.showPage(page);
    f.button(page == 0 ? "Gen_bGeneration" : "Ins_bInsertToPos")->click();
    QVERIFY(f.waitIdle(60000));
    QVERIFY(f.editorText() == result.toStdString());

    f.button("bUndo")->click();
    QVERIFY(f.waitIdle(60000));
    QCOMPARE(QByteArray::fromStdString(f.editorText()), text);
    QVERIFY(!f.button("bUndo")->isEnabled());
    QVERIFY(!f.button("bStop")->isVisible());
    // The text is the user's again.
    QTest::keyClick(f.editor(), Qt::Key_Z);
    QCOMPARE(f.editorText().front(), 'z');
}

// Insert over many of the run's blocks, built into the editor on its own thread: every byte.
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

// Stop while a large text is still being copied for a run: the run never started, so Undo
// still brings back the text before the run before.
void LargeTextHandOverTest::stopDuringTheCopyKeepsUndoOfTheRunBefore() {
    WindowFixture f;
    f.setEditor("first\n");
    f.showPage(1);
    f.button("Ins_bInsertToPos")->click();
    QVERIFY(f.waitIdle());
    QCOMPARE(f.editorText(), std::string("1first\n"));

    const std::string large = largeText();
    f.setEditor(large);
    QVERIFY(clickAndHold(f.button("Ins_bInsertToPos"), RunGate::Point::Copying));
    QVERIFY(f.busy());
    f.button("bStop")->click();
    RunGate::open(RunGate::Point::Copying);
    QVERIFY(!f.busy());
    QVERIFY(f.editorText() == large);
    QVERIFY(f.button("bUndo")->isEnabled());

    f.button("bUndo")->click();
    QVERIFY(f.waitIdle());
    QCOMPARE(f.editorText(), std::string("first\n"));
}

// Generate keeps the large text's document for Undo; after a Stop it is in the editor again,
// and an edit of it must not reach what Undo brings back.
void LargeTextHandOverTest::editAfterStopDoesNotReachUndo() {
    WindowFixture f;
    const std::string original = largeText();
    f.setEditor(original);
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
    QCOMPARE(f.editorText(), "z" + original);

    f.button("bUndo")->click();
    QVERIFY(f.waitIdle(60000));
    QVERIFY(f.editorText() == original);
}

void LargeTextHandOverTest::stopDuringTheResultsHandOverKeepsTheEditorAndUndo() {
    WindowFixture f;
    f.setEditor("before\r\n");
    f.find<QLabel>("BottomPanel")->setText("status");
    runToQueuedResult(f, largeText());
    // The result is taken; its document is being built when Stop comes.
    RunGate::hold(RunGate::Point::Building);
    QCoreApplication::sendPostedEvents(&f.window().operationControl(), QEvent::MetaCall);
    QVERIFY(RunGate::waitUntilReached(RunGate::Point::Building));
    QVERIFY(f.busy());
    QCOMPARE(f.button("bStop")->text(), QString("Stop ..."));
    f.button("bStop")->click();
    RunGate::open(RunGate::Point::Building);

    QVERIFY(!f.busy());
    QVERIFY(!f.button("bStop")->isVisible());
    // The dropped build ends and goes; nothing it sends reaches the editor.
    QVERIFY(QTest::qWaitFor([&] { return buildsGone(f); }, 60000));
    QCoreApplication::processEvents();
    QCOMPARE(f.editorText(), std::string("before\r\n"));
    QCOMPARE(f.status(), QString("status"));
    QVERIFY(f.button("bUndo")->isEnabled());
    f.setEditor("edited");
    f.button("bUndo")->click();
    QCOMPARE(f.editorText(), std::string("before\r\n"));
}

void LargeTextHandOverTest::stopDuringUndosHandOverGivesUndoBack() {
    WindowFixture f;
    const std::string original = largeText();
    f.setEditor(original);
    f.showPage(1);
    f.button("Ins_bInsertToPos")->click();
    QVERIFY(f.waitIdle(60000));
    const std::string inserted = f.editorText();

    QVERIFY(clickAndHold(f.button("bUndo"), RunGate::Point::Building));
    QVERIFY(f.busy());
    QVERIFY(f.button("bStop")->isVisible());
    f.button("bStop")->click();
    RunGate::open(RunGate::Point::Building);
    QVERIFY(!f.busy());
    QVERIFY(f.editorText() == inserted);
    QVERIFY(f.button("bUndo")->isEnabled());

    f.button("bUndo")->click();
    QVERIFY(f.waitIdle(60000));
    QVERIFY(f.editorText() == original);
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
