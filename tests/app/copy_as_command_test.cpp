// "Copy as command": the copied tallyline-cli command, run by a shell on the editor's text,
// writes what the window's own run puts in the editor, for field settings on every page.
#include "window_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QProcess>

namespace {

// "Field=text" sets a field's text, "List=#2" chooses a list's third item, "Box=on" checks a
// check box.
void applySetting(WindowFixture &f, const QString &setting) {
    const QString name = setting.section(QLatin1Char('='), 0, 0);
    const QString value = setting.section(QLatin1Char('='), 1);
    QWidget *control = f.find(name.toLatin1().constData());
    if (auto *list = qobject_cast<QComboBox *>(control))
        list->setCurrentIndex(value.mid(1).toInt());
    else if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setChecked(value == QLatin1String("on"));
    else
        f.setText(name.toLatin1().constData(), value);
}

struct ShellRun {
    int exitCode = -1;
    QByteArray out;
};

ShellRun runInShell(const QString &command, const QByteArray &input) {
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The copied command names the program as installed; the build's own stands in for it.
    environment.insert(QStringLiteral("PATH"), QStringLiteral(TALLY_CLI_FOLDER ":") +
                                                   environment.value(QStringLiteral("PATH")));
    shell.setProcessEnvironment(environment);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    shell.write(input);
    shell.closeWriteChannel();
    if (!shell.waitForFinished(20000))
        return {};
    return {shell.exitCode(), shell.readAllStandardOutput()};
}

} // namespace

class CopyAsCommandTest : public QObject {
    Q_OBJECT

private slots:
    void commandWritesWhatTheWindowWrites_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("command");

        const QString lines = QStringLiteral("d:/Pics/Folder1/file1.jpg\r\n"
                                             "-x 'q' $HOME\n"
                                             "d:/Pics/Folder2/file2.jpg\n"
                                             "Привет мир 7");
        QTest::newRow("generate defaults")
            << 0 << QStringList{QStringLiteral("Gen_eMainEdit=pic<c:1|5,1[-,1,1,3]>.jpg")}
            << QString() << QStringLiteral("tallyline-cli generate 'pic<c:1|5,1[-,1,1,3]>.jpg'");
        QTest::newRow("generate, a template that begins with - and own delimiters")
            << 0
            << QStringList{QStringLiteral("Gen_eMainEdit=-[c:add(a,'b',c)[*,1]]- $x"),
                           QStringLiteral("Gen_eCountString=7"),
                           QStringLiteral("Gen_eTegCounter_Start=[c"),
                           QStringLiteral("Gen_eTegCounter_End=]")}
            << QString()
            << QStringLiteral("tallyline-cli generate --count=7 --start-tag='[c' --end-tag=']' "
                              "-- '-[c:add(a,'\\''b'\\'',c)[*,1]]- $x'");
        QTest::newRow("insert defaults")
            << 1 << QStringList{} << lines << QStringLiteral("tallyline-cli insert");
        QTest::newRow("insert after a text, framed, counting back")
            << 1 << QStringList{QStringLiteral("Ins_eWithText=/file"),
                                QStringLiteral("Ins_eAddText=[<s>] "),
                                QStringLiteral("Ins_CheckAddText=on"),
                                QStringLiteral("Ins_eFrom=-2"),
                                QStringLiteral("Ins_eTo=2"),
                                QStringLiteral("Ins_cbTypeCounter=#2"),
                                QStringLiteral("Ins_eZeros=3x")}
            << lines << QString();
        QTest::newRow("insert at the end with reset")
            << 1
            << QStringList{QStringLiteral("Ins_ePosition=0"), QStringLiteral("Ins_CheckReset=on"),
                           QStringLiteral("Ins_eRepeat=2")}
            << lines + QStringLiteral("\n\nnext\n") << QString();
        QTest::newRow("replace in a row, repeating")
            << 2
            << QStringList{QStringLiteral("Replace_eSearch=Folder"),
                           QStringLiteral("Replace_cbRecursion=#2"),
                           QStringLiteral("Replace_eTo=2"),
                           QStringLiteral("Replace_cbTypeCounter=#1")}
            << lines + QStringLiteral("\nFolder.Folder.Folder\n") << QString();
        QTest::newRow("replace a quote with an empty after text")
            << 2
            << QStringList{QStringLiteral("Replace_eSearch='"), QStringLiteral("Replace_eFrom=10")}
            << lines << QString();
        QTest::newRow("update the second number")
            << 3
            << QStringList{QStringLiteral("Update_Find_eTo=5"),
                           QStringLiteral("Update_eStartFrom=1"),
                           QStringLiteral("Update_Replace_eFrom=9"),
                           QStringLiteral("Update_Replace_eTo=5"),
                           QStringLiteral("Update_eZeros=2")}
            << lines << QString();
        QTest::newRow("update after a text in every column")
            << 3
            << QStringList{QStringLiteral("Update_eWithText=file<c!>.jpg"),
                           QStringLiteral("Update_cbRecursion=#1"),
                           QStringLiteral("Update_Replace_eFrom=100"),
                           QStringLiteral("Update_Replace_eStep=-1")}
            << lines << QString();
        QTest::newRow("insert behind a pattern, restarting at headings")
            << 1
            << QStringList{QStringLiteral("Ins_eWithText=^#+ ?"),
                           QStringLiteral("Ins_CheckRegex=on"),
                           QStringLiteral("Ins_eResetAt=Folder2")}
            << lines + QStringLiteral("\n# a\n## b\n") << QString();
        QTest::newRow("replace a pattern's group")
            << 2
            << QStringList{QStringLiteral("Replace_eSearch=Folder(\\d)"),
                           QStringLiteral("Replace_CheckRegex=on"),
                           QStringLiteral("Replace_eFrom=5")}
            << lines
            << QStringLiteral("tallyline-cli replace --search='Folder(\\d)' --from=5 --regex");
        QTest::newRow("update any number behind a pattern, restarting")
            << 3 << QStringList{QStringLiteral("Update_CheckFindAny=on"),
                                QStringLiteral("Update_eWithText=[a-z]+"),
                                QStringLiteral("Update_CheckRegex=on"),
                                QStringLiteral("Update_eResetAt=Привет"),
                                QStringLiteral("Update_Replace_eFrom=1"),
                                QStringLiteral("Update_Replace_eTo=99")}
            << lines + QStringLiteral("\nfile7\nfile3\n") << QString();
        QTest::newRow("update deletes with its own add text")
            << 3 << QStringList{QStringLiteral("Update_CheckDelete=on")}
            << QStringLiteral("x[1]y\nx[2]y\n") << QStringLiteral("tallyline-cli update --delete");
        QTest::newRow("update deletes one character each side")
            << 3
            << QStringList{QStringLiteral("Update_CheckDelete=on"),
                           QStringLiteral("Update_eAddText=1 <s> 1")}
            << QStringLiteral("x[1]y\nx[2]y\n")
            << QStringLiteral("tallyline-cli update --add-text='1 <s> 1' --delete");
    }
    void commandWritesWhatTheWindowWrites() {
        QFETCH(int, page);
        QFETCH(QStringList, settings);
        QFETCH(QString, text);
        QFETCH(QString, command);
        WindowFixture f;
        f.showPage(page);
        for (const QString &setting : settings)
            applySetting(f, setting);
        f.setEditor(text.toStdString());
        f.button("bCopyCommand")->click();
        const QString copied = QGuiApplication::clipboard()->text();
        if (!command.isEmpty())
            QCOMPARE(copied, command);

        const ShellRun shell = runInShell(copied, text.toUtf8());
        QCOMPARE(shell.exitCode, 0);
        const char *const actions[] = {"Gen_bGeneration", "Ins_bInsertToPos", "Replace_bSReplace",
                                       "Update_bUpdate"};
        f.button(actions[page])->click();
        QVERIFY(f.waitIdle());
        QVERIFY(!f.errorBox());
        QCOMPARE(QByteArray::fromStdString(f.editorText()), shell.out);
    }
};

WINDOW_TEST_MAIN(CopyAsCommandTest)
#include "copy_as_command_test.moc"
