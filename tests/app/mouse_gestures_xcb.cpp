// The editor's mouse gestures as a user makes them, through a real X server: run on Xvfb with
// the xcb platform; xdotool presses the keys and the button.
#include "window_fixture.h"

#include <QProcess>
#include <QStandardPaths>

using namespace tally::app;

namespace {

using Spans = QList<QPair<int, int>>;

// Asks Scintilla for the left edge and the line top of the byte in viewport pixels, then moves 1
// pixel right and 3 down so the pointer lands inside that character's cell rather than on its
// corner. It maps the point to global coordinates because xdotool moves the pointer in screen
// coordinates.
QPoint screenPointOf(EditorView *editor, long bytePosition) {
    const auto coordinate = [&](unsigned int message) {
        return static_cast<int>(editor->SendScintilla(message, 0UL, bytePosition));
    };
    return editor->viewport()->mapToGlobal(
        QPoint(coordinate(QsciScintilla::SCI_POINTXFROMPOSITION) + 1,
               coordinate(QsciScintilla::SCI_POINTYFROMPOSITION) + 3));
}

// QProcess::execute blocks until xdotool exits, so each gesture is complete before the next line
// runs. A program that cannot start or crashes gives a negative code, which also counts as failure
// here.
bool xdotool(const QStringList &arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// With --sync, xdotool waits until the pointer has really reached the point before its next
// command, so a press or release never happens at the old position.
QStringList moveTo(const QPoint &point) {
    return {"mousemove", "--sync", QString::number(point.x()), QString::number(point.y())};
}

// "click 4", "ctrl+click 4", "shift+click 4", "alt+drag 1 9" or "ctrl+drag 1 3", by bytes.
bool perform(EditorView *editor, const QString &step) {
    // For example, "alt+drag 1 9" splits into gesture {"alt", "drag"}, key "alt" and bytes 1 and
    // 9. "click 4" gives gesture {"click"} and no key. A drag needs the third word; a click
    // ignores it.
    const QStringList words = step.split(' ');
    const QStringList gesture = words[0].split('+');
    const QString key = gesture.size() > 1 ? gesture[0] : QString();
    const QPoint from = screenPointOf(editor, words[1].toLong());
    QStringList arguments = moveTo(from);
    if (!key.isEmpty())
        arguments << "keydown" << key;
    // Any last word other than "click" is treated as a drag.
    if (gesture.last() == QLatin1String("click")) {
        arguments << "click"
                  << "1";
    } else {
        arguments << "mousedown"
                  << "1";
        arguments << moveTo(screenPointOf(editor, words[2].toLong()));
        arguments << "mouseup"
                  << "1";
    }
    // The key is released only after the button, so the modifier is held for the whole press, move
    // and release.
    if (!key.isEmpty())
        arguments << "keyup" << key;
    // All moves, keys and presses of one step go to a single xdotool call. The 100 ms wait lets
    // the X events reach the editor before the next step or check.
    const bool done = xdotool(arguments);
    QTest::qWait(100);
    return done;
}

// Scintilla keeps its selections in creation order with a main selection among them. Sorting by
// start makes the comparison independent of that order.
Spans selections(EditorView *editor) {
    Spans spans;
    const long count = editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONS);
    for (long i = 0; i < count; ++i)
        spans.append({int(editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONNSTART, i)),
                      int(editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONNEND, i))});
    std::sort(spans.begin(), spans.end());
    return spans;
}

} // namespace

class MouseGesturesTest : public QObject {
    Q_OBJECT

private slots:
    // Both checks skip rather than fail, so the test passes on platforms without an X server or
    // without xdotool.
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the xcb platform");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs xdotool");
    }

    // Alt+drag draws a block; Ctrl+click and Ctrl+drag add a caret or a selection to those
    // there are; Shift+click extends the selection. Typing goes to every caret.
    void gesturesMakeTheSelectionsTheyName_data() {
        // block is whether Scintilla should end in a rectangular or thin selection mode. selected
        // holds the sorted byte spans. typedX is the whole text after one x is typed.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("block");
        QTest::addColumn<Spans>("selected");
        QTest::addColumn<QByteArray>("typedX");

        // Every row first clicks byte 1, so each gesture starts from one caret at the same place.
        const QString click = QStringLiteral("click 1");
        // "abcd\nabc\nab\n": the lines start at bytes 0, 5 and 9.
        QTest::newRow("altDragDrawsABlock")
            << QStringList{click, "alt+drag 1 11"} << true << Spans{{1, 2}, {6, 7}, {10, 11}}
            << QByteArray("axcd\naxc\nax\n");
        // Columns 1 to 4: past the ends of the shorter lines, in virtual space.
        QTest::newRow("altDragPastShorterLines")
            << QStringList{click, "alt+drag 4 10"} << true << Spans{{1, 4}, {6, 8}, {10, 11}}
            << QByteArray("ax\nax\nax\n");
        // Byte 5 is the start of the second line and byte 10 is the b of "ab", so the three typed
        // x's give "axbcd", "xabc" and "axb".
        QTest::newRow("ctrlClickAddsACaret")
            << QStringList{click, "ctrl+click 5", "ctrl+click 10"} << false
            << Spans{{1, 1}, {5, 5}, {10, 10}} << QByteArray("axbcd\nxabc\naxb\n");
        // The drag selects "ab" of the second line, which the typed x replaces, while the first
        // caret still inserts at byte 1.
        QTest::newRow("ctrlDragAddsASelection")
            << QStringList{click, "ctrl+drag 5 7"} << false << Spans{{1, 1}, {5, 7}}
            << QByteArray("axbcd\nxc\nab\n");
        // The span 1 to 6 covers "bcd\na", which the typed x replaces as a whole.
        QTest::newRow("shiftClickExtends") << QStringList{click, "shift+click 6"} << false
                                           << Spans{{1, 6}} << QByteArray("axbc\nab\n");
    }

    void gesturesMakeTheSelectionsTheyName() {
        QFETCH(QStringList, steps);
        QFETCH(bool, block);
        QFETCH(Spans, selected);
        QFETCH(QByteArray, typedX);

        WindowFixture f;
        f.window().activateWindow();
        // X sends key events only to the focused window, so the window must be active before
        // xdotool types.
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        f.editor()->fixedWidthFontAction()->setChecked(true);
        f.setEditor("abcd\nabc\nab\n");
        f.editor()->setFocus();
        for (const QString &step : steps)
            QVERIFY2(perform(f.editor(), step), qPrintable(step));
        // Either rectangular mode counts as a block; the rows only tell block from stream
        // selection.
        const long mode = f.editor()->SendScintilla(QsciScintilla::SCI_GETSELECTIONMODE);
        QCOMPARE(mode == QsciScintilla::SC_SEL_RECTANGLE || mode == QsciScintilla::SC_SEL_THIN,
                 block);
        QCOMPARE(selections(f.editor()), selected);
        QVERIFY(xdotool({"type", "x"}));
        // The typed x reaches the editor through the X server some time later, so the text is
        // polled until it matches.
        QTRY_COMPARE(QByteArray::fromStdString(f.editorText()), typedX);
    }
};

WINDOW_TEST_MAIN(MouseGesturesTest)
#include "mouse_gestures_xcb.moc"
