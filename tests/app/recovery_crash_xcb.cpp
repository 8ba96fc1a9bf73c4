// The program killed a few seconds after the user typed, or ended by a signal as a logout
// ends it: the next start offers the text and Restore brings it back. A signal it can answer
// also leaves its settings saved and no lock behind. Typed over an opened file, the copy's
// changes are made on the file: changed since, it offers nothing to restore and keeps them
// for later. Runs the real program on Xvfb with the xcb platform, typing through the X server.
#include "file_actions.h"
#include "file_bytes.h"
#include "recovery_copy.h"
#include "recovery_keeper.h"
#include "window_fixture.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <signal.h>

using namespace tally::app;

namespace {

const QByteArray kTyped = "typed before the crash";

bool xdotool(const QStringList &arguments, QString *output = nullptr) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromUtf8(tool.readAllStandardOutput()).section(u'\n', 0, 0);
    return true;
}

// The text of the one copy in the folder, or nothing.
std::optional<QByteArray> onlyCopy(const QString &folder) {
    const QStringList copies = QDir(folder).entryList({QStringLiteral("*.copy")}, QDir::Files);
    if (copies.size() != 1)
        return std::nullopt;
    const auto info = readRecoveryCopyInfo(QDir(folder).filePath(copies.first()));
    return info ? readRecoveryText(*info) : std::nullopt;
}

} // namespace

class RecoveryCrashTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textTypedBeforeAKillComesBack_data();
    void textTypedBeforeAKillComesBack();
};

void RecoveryCrashTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the xcb platform");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xdotool");
}

void RecoveryCrashTest::textTypedBeforeAKillComesBack_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("fileChangedSince");
    QTest::newRow("SIGKILL") << int(SIGKILL) << false << false;
    QTest::newRow("SIGTERM") << int(SIGTERM) << false << false;
    QTest::newRow("SIGHUP") << int(SIGHUP) << false << false;
    QTest::newRow("SIGINT") << int(SIGINT) << false << false;
    QTest::newRow("SIGKILL, typed over an opened file") << int(SIGKILL) << true << false;
    QTest::newRow("SIGTERM, typed over an opened file") << int(SIGTERM) << true << false;
    QTest::newRow("SIGKILL, the opened file changed since") << int(SIGKILL) << true << true;
}

void RecoveryCrashTest::textTypedBeforeAKillComesBack() {
    QFETCH(int, signalNumber);
    QFETCH(bool, opened);
    QFETCH(bool, fileChangedSince);
    const bool answered = signalNumber != SIGKILL;
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("opened.txt"));
    writeFile(file, "on disk\nbefore\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const QString folder = home.filePath(QStringLiteral("state/tallyline/recovery"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TALLYLINE_PROGRAM), opened ? QStringList{file} : QStringList{});
    QVERIFY(program.waitForStarted());
    QString window;
    QVERIFY(xdotool({"search", "--sync", "--onlyvisible", "--pid",
                     QString::number(program.processId()), "--class", "tallyline"},
                    &window));
    if (opened) // the file is read after the window shows
        QTest::qWait(1000);
    // Into the editor, over the help text or the file's.
    QVERIFY(xdotool({"mousemove", "--sync", "--window", window, "400", "250", "click", "1"}));
    QVERIFY(xdotool({"key", "--window", window, "ctrl+a"}));
    QVERIFY(xdotool({"type", "--window", window, "--delay", "10", QString::fromLatin1(kTyped)}));
    // A signal the program answers writes the copy itself, at once.
    if (!answered)
        QTRY_COMPARE_WITH_TIMEOUT(onlyCopy(folder), std::optional(kTyped), 30000);
    else
        QTest::qWait(1000); // the keys are in, the copy's quiet time not yet over
    ::kill(static_cast<pid_t>(program.processId()), signalNumber);
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), answered ? QProcess::NormalExit : QProcess::CrashExit);
    QCOMPARE(onlyCopy(folder), std::optional(kTyped));
    if (answered) {
        QVERIFY(QDir(folder).entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty());
        QVERIFY(QFileInfo::exists(home.filePath(QStringLiteral("config/tallyline/settings.ini"))));
    }
    const QStringList left = QDir(folder).entryList({QStringLiteral("*.copy")}, QDir::Files);
    if (fileChangedSince)
        writeFile(file, "on disk\nchanged by another program\n");

    // The next start: Restore is the default answer.
    WindowFixture f;
    QString defaultAnswer;
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(qApp->activeModalWidget())) {
            answer.stop();
            defaultAnswer = box->defaultButton()->text();
            box->defaultButton()->click();
        }
    });
    answer.start();
    f.window().keepRecoveryCopies(folder);
    if (fileChangedSince) {
        QTRY_COMPARE_WITH_TIMEOUT(defaultAnswer, QString("Keep for later"), 10000);
        QVERIFY(QByteArray::fromStdString(f.editorText()) != kTyped);
        QVERIFY(QFileInfo::exists(QDir(folder).filePath(left.value(0))));
        QCOMPARE(fileBytes(file), QByteArray("on disk\nchanged by another program\n"));
        return;
    }
    QSignalSpy written(f.window().recoveryKeeper(), &RecoveryKeeper::copyWritten);
    QVERIFY(written.wait(10000));
    QCOMPARE(defaultAnswer, QString("Restore"));
    QCOMPARE(QByteArray::fromStdString(f.editorText()), kTyped);
    QVERIFY(f.window().fileActions().hasUnsavedEdits());
    QCOMPARE(f.window().fileActions().filePath(), opened ? file : QString());
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(left.value(0))));
    QCOMPARE(onlyCopy(folder), std::optional(kTyped)); // the window's own now
    answerNextQuestion("Don't save");
    QVERIFY(f.window().close());
}

WINDOW_TEST_MAIN(RecoveryCrashTest)
#include "recovery_crash_xcb.moc"
