#include "gated_run.h"
#include "window_fixture.h"

namespace {

// More than the editor takes at once, so that the text is built on its own thread; CRLF and
// empty lines, which must come back byte for byte.
std::string largeText() {
    std::string text;
    for (int line = 0; text.size() < (std::size_t{5} << 20); ++line)
        text += "line " + std::to_string(line) + (line % 3 == 0 ? "\r\n" : "\n\n");
    return text + "\r\n\r\n";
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
    const QByteArray large = QByteArray::fromStdString(largeText());
    const char *const pages[] = {"generate", "insert", "replace", "update"};
    for (int page = 0; page < 4; ++page) {
        QTest::addRow("%s, CRLF and empty lines", pages[page])
            << page << QByteArray("line 1\r\n\r\nline 2\n\n\r\n");
        QTest::addRow("%s, no final line break", pages[page])
            << page << QByteArray("line 1\r\nline 2");
        QTest::addRow("%s, large", pages[page]) << page << large;
    }
}

// Every run reads the document it holds and keeps it for Undo, which swaps it back at once.
void LargeTextHandOverTest::undoRestoresTheTextByteForByte() {
    QFETCH(int, page);
    QFETCH(QByteArray, text);
    WindowFixture f;
    f.setEditor(text.toStdString());
    f.showPage(page);
    f.setText("Replace_eSearch", "line");
    f.button(kActionButtons[page])->click();
    QVERIFY(f.waitIdle(60000));
    QVERIFY(f.editorText() != text.toStdString());

    f.button("bUndo")->click();
    QVERIFY(!f.busy());
    QCOMPARE(QByteArray::fromStdString(f.editorText()), text);
    QVERIFY(!f.button("bUndo")->isEnabled());
    QVERIFY(!f.button("bStop")->isVisible());
    // The text is the user's again.
    QTest::keyClick(f.editor(), Qt::Key_Z);
    QCOMPARE(f.editorText().front(), 'z');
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
    f.button("Gen_bGeneration")->click();
    QTest::qWait(50);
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
    f.window().operationControl().start(Operation::Insert, [&](quint64 runId, RunInput input) {
        read = input.text;
        auto made = std::make_unique<GatedWorker>(runId, "result\n");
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
