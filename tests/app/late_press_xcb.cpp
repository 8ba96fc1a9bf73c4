// A real click on Stop that the X server holds while the window is busy: run on Xvfb with the
// xcb platform.
#include "gated_run.h"
#include "window_fixture.h"

#include <QProcess>
#include <QStandardPaths>

using namespace tally::app;

class LatePressTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aClickOnStopHeldByTheServerNeverUndoes();
};

void LatePressTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the xcb platform");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xdotool");
}

void LatePressTest::aClickOnStopHeldByTheServerNeverUndoes() {
    WindowFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    f.setEditor("before\n");
    runToQueuedResult(f, "result\n");
    QAbstractButton *stop = f.button("bStop");
    QVERIFY(stop->isVisible());
    const QPoint centre = stop->mapToGlobal(stop->rect().center());

    // The click happens while the window takes no events, as during a long step.
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {"mousemove", "--sync", QString::number(centre.x()),
                                QString::number(centre.y()), "click", "1"}),
             0);
    // The result comes first and puts Undo back in Stop's place; then the click arrives.
    QCoreApplication::sendPostedEvents(&f.window().operationControl(), QEvent::MetaCall);
    QVERIFY(!stop->isVisible());
    QTest::qWait(300);

    QCOMPARE(f.editorText(), std::string("result\n"));
    QVERIFY(f.button("bUndo")->isEnabled());
    // A click made now is Undo's.
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {"click", "1"}), 0);
    QVERIFY(QTest::qWaitFor([&] { return f.editorText() == "before\n"; }, 5000));
}

WINDOW_TEST_MAIN(LatePressTest)
#include "late_press_xcb.moc"
