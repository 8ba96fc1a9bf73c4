// The X primary selection, which only a real X server has: run on Xvfb with the xcb platform.
#include "window_fixture.h"

#include <QProcess>
#include <QStandardPaths>

using namespace tally::app;

namespace {

// served stays false when xclip did not finish within the wait or exited with a non-zero code.
struct Paste {
    bool served = false;
    QByteArray bytes;
};

// What another X client gets from the primary selection; this process serves it meanwhile.
Paste pasteElsewhere() {
    // qWaitFor keeps this process's event loop running while it polls, which is what lets the
    // window answer xclip's selection request. After 10 seconds xclip is killed and reaped, and an
    // unserved, empty Paste is returned.
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-o", "-selection", "primary"});
    if (!QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000)) {
        xclip.kill();
        xclip.waitForFinished();
        return {};
    }
    // Output counts as served only on exit code 0; the bytes are whatever xclip printed.
    return {xclip.exitCode() == 0, xclip.readAllStandardOutput()};
}

// Scintilla gives the pixel position of a byte offset. Adding 1 and 3 pixels moves the point just
// inside that character's cell instead of onto its top-left corner.
QPoint pointOfByte(EditorView *editor, long bytePosition) {
    const auto coordinate = [&](unsigned int message) {
        return static_cast<int>(editor->SendScintilla(message, 0UL, bytePosition));
    };
    return {coordinate(QsciScintilla::SCI_POINTXFROMPOSITION) + 1,
            coordinate(QsciScintilla::SCI_POINTYFROMPOSITION) + 3};
}

} // namespace

class PrimarySelectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aRunsSelectionIsReadWhenPastedAndGoesWithTheText();
    void aUsersSelectionIsPastedByAMiddleClick();
    void selectionsByKeysAndClicksArePastedWhole_data();
    void selectionsByKeysAndClicksArePastedWhole();
};

// Every test in the class is skipped unless the platform is xcb and both xclip and xdotool are on
// the PATH.
void PrimarySelectionTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the xcb platform");
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xclip and xdotool");
}

// The generated "x1\nx2\nx3\n" must be served to another client once the run is idle. The same
// bytes must then arrive in a line edit by middle click. After the editor is cleared, the
// selection serves nothing.
void PrimarySelectionTest::aRunsSelectionIsReadWhenPastedAndGoesWithTheText() {
    WindowFixture f;
    f.setText("Gen_eMainEdit", "x<c:1|3,1[-,1,1,1]>");
    f.button("Gen_bGeneration")->click();
    QVERIFY(f.waitIdle());

    const Paste afterRun = pasteElsewhere();
    QVERIFY(afterRun.served);
    QCOMPARE(afterRun.bytes, QByteArray("x1\nx2\nx3\n"));

    // Middle-click paste within the window reads the same selection.
    QLineEdit *field = f.edit("Replace_eSearch");
    f.showPage(2);
    field->clear();
    QTest::mouseClick(field, Qt::MiddleButton);
    QCOMPARE(field->text(), QString("x1\nx2\nx3\n"));

    // A text no longer in the editor is not pasted.
    f.button("bClear")->click();
    QCOMPARE(pasteElsewhere().bytes, QByteArray());
}

// Pressing at byte 4 and releasing at byte 7 selects "two". The move event is built by hand with
// the left button in its button state, so the viewport treats it as a drag.
void PrimarySelectionTest::aUsersSelectionIsPastedByAMiddleClick() {
    WindowFixture f;
    f.setEditor("one two\nthree");
    EditorView *editor = f.editor();
    QWidget *viewport = editor->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, pointOfByte(editor, 4));
    QMouseEvent move(QEvent::MouseMove, pointOfByte(editor, 7),
                     viewport->mapToGlobal(pointOfByte(editor, 7)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pointOfByte(editor, 7));

    const Paste paste = pasteElsewhere();
    QVERIFY(paste.served);
    QCOMPARE(paste.bytes, QByteArray("two"));
}

// Selections the window makes without Scintilla's copy, offered to the primary selection
// instead: what is pasted is still exactly what is selected. Steps are xdotool keys, or
// "click N" and "shift+click N" at byte N.
void PrimarySelectionTest::selectionsByKeysAndClicksArePastedWhole_data() {
    // In "one two\nthree", clicking at byte 2 and shift-clicking at byte 10 selects bytes 2-9, "e
    // two\nth". shift+End from byte 4 takes "two", and each shift+Right then adds "\n" and "t".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("pasted");

    QTest::newRow("ctrlA") << QStringList{"ctrl+a"} << QByteArray("one two\nthree");
    QTest::newRow("ctrlShiftEnd") << QStringList{"click 4", "ctrl+shift+End"}
                                  << QByteArray("two\nthree");
    QTest::newRow("shiftEndAndArrows")
        << QStringList{"click 4", "shift+End", "shift+Right", "shift+Right"}
        << QByteArray("two\nt");
    QTest::newRow("shiftClick") << QStringList{"click 2", "shift+click 10"}
                                << QByteArray("e two\nth");
}

void PrimarySelectionTest::selectionsByKeysAndClicksArePastedWhole() {
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, pasted);
    WindowFixture f;
    // xdotool sends keys to the focused window, so the window must be active and the editor
    // focused before any step.
    f.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    f.setEditor("one two\nthree");
    EditorView *editor = f.editor();
    editor->setFocus();
    for (const QString &step : steps) {
        QStringList arguments;
        // A click step moves the pointer with --sync to the byte's global position and then clicks
        // button 1. For shift+click, shift is held down around the click.
        if (step.contains(QLatin1String("click "))) {
            const QPoint at =
                editor->viewport()->mapToGlobal(pointOfByte(editor, step.section(' ', 1).toLong()));
            arguments << "mousemove"
                      << "--sync" << QString::number(at.x()) << QString::number(at.y());
            if (step.startsWith(QLatin1String("shift+")))
                arguments << "keydown"
                          << "shift"
                          << "click"
                          << "1"
                          << "keyup"
                          << "shift";
            else
                arguments << "click"
                          << "1";
        } else {
            arguments << "key" << step;
        }
        // QProcess::execute returns xdotool's exit code, which must be 0. The 50 ms wait lets the
        // window handle the event before the next step.
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
        QTest::qWait(50);
    }
    const Paste paste = pasteElsewhere();
    QVERIFY(paste.served);
    QCOMPARE(paste.bytes, pasted);
}

WINDOW_TEST_MAIN(PrimarySelectionTest)
#include "primary_selection_xcb.moc"
