// "Copy as command": the copied tallyline-cli command, run by a shell on the editor's text,
// writes what the window's own run puts in the editor, for field settings on every page and
// for the parts of the text "Selection only" runs on; what no command can do copies nothing.
#include "window_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QProcess>

using namespace tally::app;

namespace {

// Byte offsets "anchor-caret", several joined by ",": the first is the main selection.
QList<QPair<int, int>> spansOf(const QString &text) {
    // Each piece between commas is split at its first hyphen into anchor and caret, so "6-8,0-2"
    // gives (6, 8) then (0, 2). A part that is no number reads as 0 through toInt, and an empty
    // text still gives one span, (0, 0).
    QList<QPair<int, int>> spans;
    for (const QString &span : text.split(QLatin1Char(',')))
        spans.append({span.section(QLatin1Char('-'), 0, 0).toInt(),
                      span.section(QLatin1Char('-'), 1).toInt()});
    return spans;
}

// "Select=3-6" or "Select=6-8,0-2" makes stream selections, "Block=15-58" a rectangular one;
// "FixedFont=on" shows the text in letters of one width.
bool applySelection(WindowFixture &f, const QString &name, const QString &value) {
    // Returns true only for FixedFont, Block and Select, so that applySetting looks for a control
    // under any other name.
    EditorView &editor = *f.editor();
    if (name == QLatin1String("FixedFont")) {
        editor.fixedWidthFontAction()->setChecked(value == QLatin1String("on"));
        return true;
    }
    const QList<QPair<int, int>> spans = spansOf(value);
    // A block uses only the first span; its anchor and caret are opposite corners, so
    // "Block=48-25" runs from byte 48 back to byte 25.
    if (name == QLatin1String("Block")) {
        editor.SendScintilla(QsciScintilla::SCI_SETRECTANGULARSELECTIONANCHOR, spans[0].first);
        editor.SendScintilla(QsciScintilla::SCI_SETRECTANGULARSELECTIONCARET, spans[0].second);
        return true;
    }
    if (name != QLatin1String("Select"))
        return false;
    // SCI_SETSELECTION takes the caret before the anchor, so the second number goes first.
    // "Select=66-27" thus leaves the anchor at 66 and the caret at 27, a selection made backwards.
    editor.SendScintilla(QsciScintilla::SCI_SETSELECTION, spans[0].second, spans[0].first);
    // SCI_SETSELECTION made its span the editor's only selection; each later span is added beside
    // it with the same caret-then-anchor order.
    for (int i = 1; i < spans.size(); ++i)
        editor.SendScintilla(QsciScintilla::SCI_ADDSELECTION, spans[i].second, spans[i].first);
    return true;
}

// "Field=text" sets a field's text, "List=#2" chooses a list's third item, "Box=on" checks a
// check box; the editor's selections as applySelection makes them.
void applySetting(WindowFixture &f, const QString &setting) {
    // The name is what comes before the first "=" and the value everything after it, so a value
    // may itself hold "=". "Ins_eFrom=-2" gives Ins_eFrom and -2.
    const QString name = setting.section(QLatin1Char('='), 0, 0);
    const QString value = setting.section(QLatin1Char('='), 1);
    // Selection and font settings are handled first; only other names are looked up as controls.
    if (applySelection(f, name, value))
        return;
    QWidget *control = f.find(name.toLatin1().constData());
    // The control's kind decides how the value is read. For a list the leading "#" is dropped and
    // the rest is a zero-based index, so "#2" picks the third item; a check box is on only for
    // "on", and any other control gets the value as text through the fixture.
    if (auto *list = qobject_cast<QComboBox *>(control))
        list->setCurrentIndex(value.mid(1).toInt());
    else if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setChecked(value == QLatin1String("on"));
    else
        f.setText(name.toLatin1().constData(), value);
}

// One shell run's result. When runInShell gives up, exitCode keeps -1 and out stays empty, so the
// test's check for exit code 0 fails.
struct ShellRun {
    int exitCode = -1;
    QByteArray out;
};

// Runs the command through /bin/sh -c with input on its standard input and keeps standard output
// only; anything written to standard error is not compared.
ShellRun runInShell(const QString &command, const QByteArray &input) {
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The copied command names the program as installed; the build's own stands in for it.
    environment.insert(QStringLiteral("PATH"), QStringLiteral(TALLY_CLI_FOLDER ":") +
                                                   environment.value(QStringLiteral("PATH")));
    // The extended PATH reaches only the child process, so the test's own environment stays as it
    // was.
    shell.setProcessEnvironment(environment);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    // Everything is written and the write channel closed before waiting, so the command reads the
    // text to its end and never waits for more.
    shell.write(input);
    shell.closeWriteChannel();
    // Waits at most 20 seconds; on timeout the empty ShellRun comes back, and its -1 fails the
    // comparison with 0.
    if (!shell.waitForFinished(20000))
        return {};
    return {shell.exitCode(), shell.readAllStandardOutput()};
}

// The command line ends a last line without a break with the break of the line before; the
// window leaves a line outside the part as it was.
QByteArray withLastBreak(const QByteArray &text) {
    // An empty text, or one that already ends in "\n", comes back unchanged.
    if (text.isEmpty() || text.endsWith('\n'))
        return text;
    const qsizetype lastBreak = text.lastIndexOf('\n');
    // The break added copies the last break in the text. "a\r\nb" has its last "\n" at index 2
    // with "\r" before it, so it becomes "a\r\nb\r\n"; a text with no "\n" gets "\n". "x\r\nab\r",
    // ending in a lone CR, likewise gets "\r\n" appended. The lastBreak > 0 test keeps index
    // lastBreak - 1 inside the text.
    return text + (lastBreak > 0 && text[lastBreak - 1] == '\r' ? "\r\n" : "\n");
}

// Indexed by page as showPage counts: 0 Generate, 1 Insert, 2 Replace, 3 Update. The order must
// match the page column of every data row.
const char *const kActions[] = {"Gen_bGeneration", "Ins_bInsertToPos", "Replace_bSReplace",
                                "Update_bUpdate"};

} // namespace

// Registers the enum with Qt's meta-type system, so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(InterfaceLanguage)

class CopyAsCommandTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a page, settings in applySetting's form, the editor's text and the command
    // the clipboard must hold. An empty command skips that comparison, and the row checks only
    // that the command's output equals the window's result.
    void commandWritesWhatTheWindowWrites_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("command");

        const QString lines = QStringLiteral("d:/Pics/Folder1/file1.jpg\r\n"
                                             "-x 'q' $HOME\n"
                                             "d:/Pics/Folder2/file2.jpg\n"
                                             "Привет мир 7");
        // At default settings only the template is written, in single quotes.
        QTest::newRow("generate defaults")
            << 0 << QStringList{QStringLiteral("Gen_eMainEdit=pic<c:1|5,1[-,1,1,3]>.jpg")}
            << QString() << QStringLiteral("tallyline-cli generate 'pic<c:1|5,1[-,1,1,3]>.jpg'");
        // A template that begins with "-" follows "--", so it is not read as an option, and each
        // single quote inside it is written as '\'' to close, escape and reopen the quoting.
        QTest::newRow("generate, a template that begins with - and own delimiters")
            << 0
            << QStringList{QStringLiteral("Gen_eMainEdit=-[c:add(a,'b',c)[*,1]]- $x"),
                           QStringLiteral("Gen_eCountString=7"),
                           QStringLiteral("Gen_eTegCounter_Start=[c"),
                           QStringLiteral("Gen_eTegCounter_End=]")}
            << QString()
            << QStringLiteral("tallyline-cli generate --count=7 --start-tag='[c' --end-tag=']' "
                              "-- '-[c:add(a,'\\''b'\\'',c)[*,1]]- $x'");
        // With every field at its default, the command carries no options at all.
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
        QTest::newRow("insert a date in front, Russian names")
            << 1 << QStringList{QStringLiteral("Ins_eAddText=<s>: "),
                                QStringLiteral("Ins_CheckAddText=on"),
                                QStringLiteral("Ins_eFrom=2026-01-31"),
                                QStringLiteral("Ins_eTo=2026-12-31"),
                                QStringLiteral("Ins_eStep=1m"),
                                QStringLiteral("Ins_eZeros=ru:d MMMM")}
            << lines << QString();
        // Two counters of different kinds sit in one template and are quoted together as one
        // argument.
        QTest::newRow("generate dates and a formula")
            << 0
            << QStringList{QStringLiteral(
                   "Gen_eMainEdit=<c:date(2026-01-31|2026-04-30,1m)[-,1,1,]> "
                   "<c:expr(1|4,1;v*v)[-,1,1,1]>")}
            << QString()
            << QStringLiteral("tallyline-cli generate '<c:date(2026-01-31|2026-04-30,1m)[-,1,1,]> "
                              "<c:expr(1|4,1;v*v)[-,1,1,1]>'");
        // A space alone, among characters a shell takes as they are, still needs quotes.
        QTest::newRow("insert after a text with one space")
            << 1 << QStringList{QStringLiteral("Ins_eWithText=Folder 1")}
            << lines + QStringLiteral("\nin Folder 1 here\n")
            << QStringLiteral("tallyline-cli insert --after='Folder 1'");
        QTest::newRow("insert at the end with reset")
            << 1
            << QStringList{QStringLiteral("Ins_ePosition=0"), QStringLiteral("Ins_CheckReset=on"),
                           QStringLiteral("Ins_eRepeat=2")}
            << lines + QStringLiteral("\n\nnext\n") << QString();
        // The added last line holds the search text three times, so a line has several matches for
        // the chosen numbering to count through.
        QTest::newRow("replace in a row, repeating")
            << 2
            << QStringList{QStringLiteral("Replace_eSearch=Folder"),
                           QStringLiteral("Replace_cbRecursion=#2"),
                           QStringLiteral("Replace_eTo=2"),
                           QStringLiteral("Replace_cbTypeCounter=#1")}
            << lines + QStringLiteral("\nFolder.Folder.Folder\n") << QString();
        // The search text is a single quote, which the command must quote and which occurs in the
        // second line.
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
        // The pattern has a capture group, so, by TextPattern's Match, the counter replaces the
        // group and not the whole match; the backslash is written unchanged inside single quotes.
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
        // With delete on and the add text untouched, the command gets no --add-text; the next row
        // sets "1 <s> 1", and the option then appears before --delete.
        QTest::newRow("update deletes with its own add text")
            << 3 << QStringList{QStringLiteral("Update_CheckDelete=on")}
            << QStringLiteral("x[1]y\nx[2]y\n") << QStringLiteral("tallyline-cli update --delete");
        QTest::newRow("update deletes one character each side")
            << 3
            << QStringList{QStringLiteral("Update_CheckDelete=on"),
                           QStringLiteral("Update_eAddText=1 <s> 1")}
            << QStringLiteral("x[1]y\nx[2]y\n")
            << QStringLiteral("tallyline-cli update --add-text='1 <s> 1' --delete");

        // Selection only: the lines the selection touches, numbered as the command line numbers
        // them, and a block's columns in characters (a tab, a Cyrillic letter and an emoji are
        // one each).
        const QString selectionOnly = QStringLiteral("CheckSelectionOnly=on");
        QTest::newRow("selection only: the lines a selection touches")
            << 1 << QStringList{selectionOnly, QStringLiteral("Select=30-50")} << lines
            << QStringLiteral("tallyline-cli insert --lines=2-3");
        QTest::newRow("selection only: one that ends where a line begins, made backwards")
            << 2
            << QStringList{QStringLiteral("Replace_eSearch=/"), selectionOnly,
                           QStringLiteral("Select=66-27")}
            << lines << QStringLiteral("tallyline-cli replace --search=/ --lines=2-3");
        QTest::newRow("selection only: a caret in the last line, which has no break")
            << 3 << QStringList{selectionOnly, QStringLiteral("Select=70-70")} << lines
            << QStringLiteral("tallyline-cli update --lines=4-4");
        // The editor shows a line of its own after a lone "\r"; the run and the command count
        // only "\n", and agree.
        QTest::newRow("selection only: a text with a lone carriage return")
            << 1 << QStringList{selectionOnly, QStringLiteral("Select=7-7")}
            << QStringLiteral("a1\rb2\nc3\nd4\n") << QString();
        // In letters of one width, without tabs, the block stands in the same columns on every
        // line; an empty line takes part with what it has of it.
        const QString table = QStringLiteral("id name qty\r\n"
                                             "7 вишня 12\r\n"
                                             "8 груша\r\n"
                                             "\r\n"
                                             "9 слива 3");
        QTest::newRow("selection only: a block over Cyrillic, in the fixed-width font")
            << 1
            << QStringList{QStringLiteral("Ins_ePosition=0"), QStringLiteral("FixedFont=on"),
                           selectionOnly, QStringLiteral("Block=48-25")}
            << table
            << QStringLiteral("tallyline-cli insert --position=0 --lines=2-5 --columns=3-7");
        QTest::newRow("selection only: a block that renumbers one column")
            << 3 << QStringList{selectionOnly, QStringLiteral("Block=3-23")}
            << QStringLiteral("x1 y1 z1\nx2 y2 z2\nx3 y3 z3\n")
            << QStringLiteral("tallyline-cli update --lines=1-3 --columns=4-5");
        // At the edges: a pattern's position past the line, a lone CR that ends the text, a
        // block and a position that begin at or inside a number.
        const QString anyNumber = QStringLiteral("Update_CheckFindAny=on");
        // Shared by the next rows: renumber any number found, counting from 1 to 99.
        const QStringList renumberFrom1{anyNumber, QStringLiteral("Update_Replace_eFrom=1"),
                                        QStringLiteral("Update_Replace_eTo=99")};
        // Position 4 lies past the end of "ab", and x* matches the empty string, so the run and
        // the command must agree on what happens there; the command carries the position as given.
        QTest::newRow("a pattern's position past the line")
            << 2
            << QStringList{QStringLiteral("Replace_eSearch=x*"),
                           QStringLiteral("Replace_CheckRegex=on"),
                           QStringLiteral("Replace_ePosition=4")}
            << QStringLiteral("ab\n")
            << QStringLiteral("tallyline-cli replace --search='x*' --position=4 --regex");
        // The same past-the-end position, now on two empty lines ahead of "ab".
        QTest::newRow("a pattern's position past an empty line")
            << 2
            << QStringList{QStringLiteral("Replace_eSearch=x*"),
                           QStringLiteral("Replace_CheckRegex=on"),
                           QStringLiteral("Replace_ePosition=2")}
            << QStringLiteral("\n\nab\n") << QString();
        // The text ends in "\r" with no "\n"; withLastBreak gives the window's text the break of
        // the line before it, so it can match the command's output.
        QTest::newRow("a lone CR that ends the text")
            << 1 << QStringList{QStringLiteral("Ins_ePosition=0")} << QStringLiteral("x\r\nab\r")
            << QStringLiteral("tallyline-cli insert --position=0");
        QTest::newRow("a lone CR that ends the text, outside the part")
            << 1
            << QStringList{QStringLiteral("Ins_ePosition=0"), selectionOnly,
                           QStringLiteral("Select=1-1")}
            << QStringLiteral("x\r\nab\r")
            << QStringLiteral("tallyline-cli insert --position=0 --lines=1-1");
        // Anchor 4 is the hyphen between the first two numbers and caret 10 is the line's end, so
        // the block is characters 5 to 10 and starts on the hyphen; the window and the command
        // must read it alike.
        QTest::newRow("a block that begins at a joining hyphen")
            << 3
            << renumberFrom1 + QStringList{QStringLiteral("Update_cbRecursion=#2"), selectionOnly,
                                           QStringLiteral("Block=4-10")}
            << QStringLiteral("2024-05-06\n")
            << QStringLiteral("tallyline-cli update --find-any --replace-from=1 --replace-to=99 "
                              "--numbering=row --lines=1-1 --columns=5-10");
        // Position 2 falls between the digits of 123, and the second line holds a negative number.
        QTest::newRow("a position inside a number")
            << 3 << renumberFrom1 + QStringList{QStringLiteral("Update_ePosition=2")}
            << QStringLiteral("123 456\nx -3 4\n") << QString();
        // Position 4 is the 3 just behind the minus of -3.
        QTest::newRow("a position behind a sign")
            << 3 << renumberFrom1 + QStringList{QStringLiteral("Update_ePosition=4")}
            << QStringLiteral("x -3 4\n") << QString();

        // Two selections while Selection only is off: the command names no lines and works on the
        // whole text. The next test refuses the same selections with Selection only on.
        QTest::newRow("several selections without Selection only: the whole text")
            << 2
            << QStringList{QStringLiteral("Replace_eSearch=x"), QStringLiteral("Select=6-8,0-2")}
            << QStringLiteral("ax ax\nax\n") << QStringLiteral("tallyline-cli replace --search=x");
    }
    // Fetches the row, builds a fresh window, sets the page, the text and the settings, then
    // compares the copied command's output with the window's own run.
    void commandWritesWhatTheWindowWrites() {
        QFETCH(int, page);
        QFETCH(QStringList, settings);
        QFETCH(QString, text);
        QFETCH(QString, command);
        WindowFixture f;
        f.showPage(page);
        // The text is set before the settings, so selection settings apply to this text.
        f.setEditor(text.toStdString());
        for (const QString &setting : settings)
            applySetting(f, setting);
        // The command is copied before the window's run, while the editor still holds the text
        // that is also sent to the shell.
        f.button("bCopyCommand")->click();
        const QString copied = QGuiApplication::clipboard()->text();
        if (!command.isEmpty())
            QCOMPARE(copied, command);

        // The shell gets the same text as UTF-8 bytes on standard input and must exit with 0.
        const ShellRun shell = runInShell(copied, text.toUtf8());
        QCOMPARE(shell.exitCode, 0);
        // kActions[page] runs the shown page. The run may end later, so waitIdle must succeed
        // before the editor is read, and no error box may be open.
        f.button(kActions[page])->click();
        QVERIFY(f.waitIdle());
        QVERIFY(!f.errorBox());
        // The window's text, with a break added after an unended last line, must equal the
        // command's standard output byte for byte.
        QCOMPARE(withLastBreak(QByteArray::fromStdString(f.editorText())), shell.out);
    }

    // A command that did something else would be pasted into a script long after any warning:
    // the window says why and the clipboard keeps what it had.
    void whatNoCommandCanDoCopiesNothing_data() {
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        const QString selectionOnly = QStringLiteral("CheckSelectionOnly=on");
        // Compared as a substring of the box's text, so a row needs only part of the message.
        const QString several = QStringLiteral("Several selections or carets cannot be written");
        QTest::newRow("several selections")
            << InterfaceLanguage::English << 2
            << QStringList{QStringLiteral("Replace_eSearch=x"), selectionOnly,
                           QStringLiteral("Select=6-8,0-2")}
            << QStringLiteral("ax ax\nax\n") << several;
        // Two carets, at bytes 4 and 1, in a Russian window; the refusal is shown translated.
        QTest::newRow("carets, in Russian")
            << InterfaceLanguage::Russian << 1
            << QStringList{selectionOnly, QStringLiteral("Select=4-4,1-1")}
            << QStringLiteral("ab\ncd\n")
            << QStringLiteral("Несколько выделений или курсоров нельзя записать");
        QTest::newRow("a block of no width is a caret on each line")
            << InterfaceLanguage::English << 1
            << QStringList{selectionOnly, QStringLiteral("Block=1-4")} << QStringLiteral("ab\ncd\n")
            << several;
        // Tabs are wider than letters in any font: no count of characters names the block.
        QTest::newRow("a block over tabs")
            << InterfaceLanguage::English << 1
            << QStringList{selectionOnly, QStringLiteral("FixedFont=on"),
                           QStringLiteral("Block=2-14")}
            << QStringLiteral("a\tbc\nabcdefghij\n")
            << QStringLiteral("does not stand in the same character columns");
        // Anchor 1 is column 1 of "iiii" and caret 9 is column 4 of "WWWW". Without the
        // fixed-width font those character columns lie at different distances across the lines, so
        // the block is refused.
        QTest::newRow("a block over letters of different widths")
            << InterfaceLanguage::English << 1
            << QStringList{selectionOnly, QStringLiteral("Block=1-9")}
            << QStringLiteral("iiii\nWWWW\n")
            << QStringLiteral("does not stand in the same character columns");
        // Generate with its at-the-caret option has no command it could write.
        QTest::newRow("generate at the caret")
            << InterfaceLanguage::English << 0 << QStringList{QStringLiteral("Gen_CheckAtCaret=on")}
            << QStringLiteral("ab\n") << QStringLiteral("cannot put lines at the caret");
        QTest::newRow("generate at the caret, in Russian")
            << InterfaceLanguage::Russian << 0 << QStringList{QStringLiteral("Gen_CheckAtCaret=on")}
            << QStringLiteral("ab\n") << QStringLiteral("не вставляет строки у курсора");
    }
    void whatNoCommandCanDoCopiesNothing() {
        QFETCH(InterfaceLanguage, language);
        QFETCH(int, page);
        QFETCH(QStringList, settings);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The window is made in the row's language, so the message is compared in that language.
        WindowFixture f(language);
        f.showPage(page);
        f.setEditor(text.toStdString());
        for (const QString &setting : settings)
            applySetting(f, setting);
        // A known text goes on the clipboard first, so the check can tell that copying left it
        // alone.
        QGuiApplication::clipboard()->setText(QStringLiteral("copied before"));
        f.button("bCopyCommand")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("copied before"));
        // An error box must be open; on failure its actual text is printed.
        QMessageBox *box = f.errorBox();
        QVERIFY(box);
        QVERIFY2(box->text().contains(message), qPrintable(box->text()));
        box->close();
    }
};

WINDOW_TEST_MAIN(CopyAsCommandTest)
#include "copy_as_command_test.moc"
