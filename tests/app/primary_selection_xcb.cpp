// The X primary selection, which only a real X server has: run on Xvfb with the xcb platform.
#include "window_fixture.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

struct Paste {
    bool served = false;
    QByteArray bytes;
};

// What another X client gets from the primary selection; this process serves it meanwhile.
Paste pasteElsewhere() {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-o", "-selection", "primary"});
    if (!QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000)) {
        xclip.kill();
        xclip.waitForFinished();
        return {};
    }
    return {xclip.exitCode() == 0, xclip.readAllStandardOutput()};
}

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
};

void PrimarySelectionTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the xcb platform");
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        QSKIP("needs xclip");
}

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

WINDOW_TEST_MAIN(PrimarySelectionTest)
#include "primary_selection_xcb.moc"
