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
    void stopDuringTheResultsHandOverKeepsTheEditorAndUndo();
    void stopDuringUndosHandOverGivesUndoBack();
    void aPressQueuedWhileStopShowedNeverClicksUndo();
    void searchFieldIgnoresASelectionOverSeveralLines();
};

void LargeTextHandOverTest::undoRestoresTheTextByteForByte_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("text");
    const QByteArray large = QByteArray::fromStdString(largeText());
    QTest::newRow("small, CRLF and empty lines") << 1 << QByteArray("a\r\n\r\nb\n\n\r\n");
    QTest::newRow("no final line break") << 1 << QByteArray("a\r\nb");
    // Copied for the run off the interface thread, built back into a document on one.
    QTest::newRow("large, under Insert") << 1 << large;
    // Generate reads no text: Undo swaps the old document back.
    QTest::newRow("large, under Generate") << 0 << large;
}

void LargeTextHandOverTest::undoRestoresTheTextByteForByte() {
    QFETCH(int, page);
    QFETCH(QByteArray, text);
    WindowFixture f;
    f.setEditor(text.toStdString());
    f.showPage(page);
    f.button(page == 0 ? "Gen_bGeneration" : "Ins_bInsertToPos")->click();
    QVERIFY(f.waitIdle(60000));
    QVERIFY(f.editorText() != text.toStdString());

    f.button("bUndo")->click();
    QVERIFY(f.waitIdle(60000));
    QCOMPARE(QByteArray::fromStdString(f.editorText()), text);
    QVERIFY(!f.button("bUndo")->isEnabled());
    QVERIFY(!f.button("bStop")->isVisible());
    // The text is the user's again.
    QTest::keyClick(f.editor(), Qt::Key_Z);
    QCOMPARE(f.editorText().front(), 'z');
}

// Generate keeps the large text's document for Undo; after a Stop it is in the editor again,
// and an edit of it must not reach what Undo brings back.
void LargeTextHandOverTest::editAfterStopDoesNotReachUndo() {
    WindowFixture f;
    const std::string original = largeText();
    f.setEditor(original);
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
    QCoreApplication::sendPostedEvents(&f.window().operationControl(), QEvent::MetaCall);
    QVERIFY(f.busy());
    QCOMPARE(f.button("bStop")->text(), QString("Stop ..."));
    f.button("bStop")->click();

    QVERIFY(!f.busy());
    QVERIFY(!f.button("bStop")->isVisible());
    QTest::qWait(300);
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

    f.button("bUndo")->click();
    QVERIFY(f.busy());
    QVERIFY(f.button("bStop")->isVisible());
    f.button("bStop")->click();
    QVERIFY(!f.busy());
    QTest::qWait(300);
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
