// Runs on a part of the editor's text: the selected lines, a rectangular block, several
// selections or carets, and Generate at the caret; only the part changes, the selection then
// covers it, Undo brings back the text byte for byte, and the command line agrees.
#include "window_fixture.h"

#include <QCheckBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>

#include <algorithm>

using namespace tally::app;

namespace {

using Fields = QList<QPair<QString, QString>>;
// Byte offsets: a selection's anchor and caret, or a span's begin and end.
using Spans = QList<QPair<int, int>>;

enum class Selecting { Stream, Rectangle, Several };

void fill(WindowFixture &f, const Fields &fields) {
    for (const auto &[name, text] : fields)
        f.setText(name.toLatin1().constData(), text);
}

void select(EditorView &editor, Selecting how, const Spans &spans) {
    if (how == Selecting::Rectangle) {
        editor.SendScintilla(QsciScintilla::SCI_SETRECTANGULARSELECTIONANCHOR, spans[0].first);
        editor.SendScintilla(QsciScintilla::SCI_SETRECTANGULARSELECTIONCARET, spans[0].second);
        return;
    }
    editor.SendScintilla(QsciScintilla::SCI_SETSELECTION, spans[0].second, spans[0].first);
    for (int i = 1; i < spans.size(); ++i)
        editor.SendScintilla(QsciScintilla::SCI_ADDSELECTION, spans[i].second, spans[i].first);
}

Spans selectedSpans(EditorView &editor) {
    Spans spans;
    const long count = editor.SendScintilla(QsciScintilla::SCI_GETSELECTIONS);
    for (long i = 0; i < count; ++i)
        spans.append({int(editor.SendScintilla(QsciScintilla::SCI_GETSELECTIONNSTART, i)),
                      int(editor.SendScintilla(QsciScintilla::SCI_GETSELECTIONNEND, i))});
    return spans;
}

const char *const kActions[] = {"Gen_bGeneration", "Ins_bInsertToPos", "Replace_bSReplace",
                                "Update_bUpdate"};

const QByteArray kTable = "id\tname\tqty\r\n"
                          "7\tвишня\t12\r\n"
                          "8\tгруша\r\n"
                          "\r\n"
                          "9\tслива\t3";

// The command line on the same text, for the runs it can describe.
QByteArray commandLineResult(const QStringList &args, const QByteArray &input) {
    QProcess cli;
    cli.start(QStringLiteral(TALLY_CLI_PATH), args);
    cli.write(input);
    cli.closeWriteChannel();
    if (!cli.waitForFinished(10000) || cli.exitCode() != 0)
        return "failed: " + cli.readAllStandardError();
    return cli.readAllStandardOutput();
}

} // namespace

Q_DECLARE_METATYPE(Selecting)

class TextPartWindowTest : public QObject {
    Q_OBJECT

private slots:
    void onlyThePartChanges_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<Selecting>("how");
        QTest::addColumn<Spans>("selection");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<Spans>("selectedAfter");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("commandLine"); // empty: the command line has no such part

        // Lines 2 and 3: the selection ends at the start of line 4, which takes no part.
        QTest::newRow("streamSelection")
            << 1 << Fields{{"Ins_ePosition", "0"}} << QByteArray("a\nb\nc\nd") << Selecting::Stream
            << Spans{{3, 6}} << QByteArray("a\nb1\nc2\nd") << Spans{{2, 8}} << "In all: 4  Added: 2"
            << QStringList{"insert", "--position", "0", "--lines", "2-3"};
        QTest::newRow("caretTakesItsLine")
            << 2 << Fields{{"Replace_eSearch", "x"}} << QByteArray("x\nx x\nx\n")
            << Selecting::Stream << Spans{{4, 4}} << QByteArray("x\n1 x\nx\n") << Spans{{2, 6}}
            << "In all: 3  Replaced: 1"
            << QStringList{"replace", "--search", "x", "--lines", "2-2"};
        // A lone CR shows as a break in the editor but ends no line for a run or the command
        // line: the caret on "c3" takes that line, the second one.
        QTest::newRow("loneCrEndsNoLine")
            << 1 << Fields{{"Ins_ePosition", "0"}} << QByteArray("a1\rb2\nc3\nd4\n")
            << Selecting::Stream << Spans{{6, 6}} << QByteArray("a1\rb2\nc31\nd4\n")
            << Spans{{6, 10}} << "In all: 3  Added: 1"
            << QStringList{"insert", "--position", "0", "--lines", "2-2"};
        QTest::newRow("severalSelectionsRunOn")
            << 2 << Fields{{"Replace_eSearch", "x"}} << QByteArray("ax ax\nax\n")
            << Selecting::Several << Spans{{6, 8}, {0, 2}, {3, 5}} << QByteArray("a1 a2\na3\n")
            << Spans{{0, 2}, {3, 5}, {6, 8}} << "In all: 2  Replaced: 3" << QStringList{};
        QTest::newRow("caretsTakeANumberEach")
            << 1 << Fields{{"Ins_ePosition", "3"}} << QByteArray("ab\ncd\n") << Selecting::Several
            << Spans{{4, 4}, {1, 1}} << QByteArray("a1b\nc2d\n") << Spans{{1, 2}, {5, 6}}
            << "In all: 2  Added: 2" << QStringList{};
    }

    void onlyThePartChanges() {
        QFETCH(int, page);
        QFETCH(Fields, fields);
        QFETCH(QByteArray, input);
        QFETCH(Selecting, how);
        QFETCH(Spans, selection);
        QFETCH(QByteArray, output);
        QFETCH(Spans, selectedAfter);
        QFETCH(QString, summary);
        QFETCH(QStringList, commandLine);

        WindowFixture f(InterfaceLanguage::English);
        f.showPage(page);
        fill(f, fields);
        f.find<QCheckBox>("CheckSelectionOnly")->setChecked(true);
        f.setEditor(input.toStdString());
        select(*f.editor(), how, selection);
        f.button(kActions[page])->click();
        QVERIFY(f.waitIdle());
        QCOMPARE(QByteArray::fromStdString(f.editorText()), output);
        QCOMPARE(selectedSpans(*f.editor()), selectedAfter);
        QCOMPARE(f.status(), summary);

        // The command line's last line always ends with a break, the one of the line before.
        if (!commandLine.isEmpty()) {
            const QByteArray lastBreak = output.contains("\r\n") ? "\r\n" : "\n";
            const QByteArray withBreak = output.endsWith('\n') ? output : output + lastBreak;
            QCOMPARE(commandLineResult(commandLine, input), withBreak);
        }

        f.button("bUndo")->click();
        QVERIFY(f.waitIdle());
        QCOMPARE(QByteArray::fromStdString(f.editorText()), input);
    }

    // A block runs on the characters the editor highlights on each line, whatever the font:
    // tabs, letters of different widths, lines shorter than the block and the space past
    // their ends take part as they are drawn.
    void aBlockRunsOnWhatIsHighlighted_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("fixedFont");
        // The block's anchor and caret, each a byte offset and the virtual space past it.
        QTest::addColumn<QList<int>>("corners");

        const QByteArray mixed = "alpha 1\nb\t27\nshort\nПривет\n";
        QTest::newRow("tabsAndCyrillic") << mixed << false << QList<int>{2, 0, 28, 0};
        QTest::newRow("tabsAndCyrillicFixedFont") << mixed << true << QList<int>{2, 0, 28, 0};
        QTest::newRow("twoByteLetters")
            << QByteArray("aжж12\nbюю34\n") << false << QList<int>{3, 0, 14, 0};
        QTest::newRow("shorterLineInTheMiddle")
            << QByteArray("abcdef\nab\nabcdef\n") << true << QList<int>{3, 0, 15, 0};
        QTest::newRow("wholeBlockPastTheLineEnds")
            << QByteArray("ab\nab\n") << true << QList<int>{2, 2, 5, 4};
        QTest::newRow("blockFromVirtualSpaceIntoText")
            << QByteArray("a\nabcdef\n") << true << QList<int>{1, 2, 7, 0};
    }

    void aBlockRunsOnWhatIsHighlighted() {
        QFETCH(QByteArray, input);
        QFETCH(bool, fixedFont);
        QFETCH(QList<int>, corners);

        WindowFixture f(InterfaceLanguage::English);
        f.showPage(1);
        f.setText("Ins_ePosition", "0");
        f.find<QCheckBox>("CheckSelectionOnly")->setChecked(true);
        EditorView &editor = *f.editor();
        editor.fixedWidthFontAction()->setChecked(fixedFont);
        f.setEditor(input.toStdString());
        editor.SendScintilla(QsciScintilla::SCI_SETRECTANGULARSELECTIONANCHOR, corners[0]);
        editor.SendScintilla(QsciScintilla::SCI_SETRECTANGULARSELECTIONCARET, corners[2]);
        editor.SendScintilla(QsciScintilla::SCI_SETRECTANGULARSELECTIONANCHORVIRTUALSPACE,
                             corners[1]);
        editor.SendScintilla(QsciScintilla::SCI_SETRECTANGULARSELECTIONCARETVIRTUALSPACE,
                             corners[3]);
        // The numbers go behind what is highlighted, line by line; a line with nothing
        // highlighted is an empty line and gets none, unless the block is carets only.
        Spans highlighted = selectedSpans(editor);
        std::sort(highlighted.begin(), highlighted.end());
        const bool caretsOnly =
            std::all_of(highlighted.begin(), highlighted.end(),
                        [](const auto &span) { return span.first == span.second; });
        Spans numbered;
        for (const auto &span : highlighted)
            if (caretsOnly || span.first < span.second)
                numbered.append(span);
        QByteArray expected = input;
        for (int i = int(numbered.size()) - 1; i >= 0; --i)
            expected.insert(numbered[i].second, QByteArray::number(i + 1));
        f.button("Ins_bInsertToPos")->click();
        QVERIFY(f.waitIdle());
        QCOMPARE(QByteArray::fromStdString(f.editorText()), expected);
    }

    // The view stays where it was over a part far into the text; a whole-text run starts at
    // the top.
    void theViewStaysOnThePart() {
        WindowFixture f(InterfaceLanguage::English);
        f.showPage(1);
        f.setText("Ins_ePosition", "0");
        f.find<QCheckBox>("CheckSelectionOnly")->setChecked(true);
        std::string text;
        for (int i = 0; i < 400; ++i)
            text += "line\n";
        f.setEditor(text);
        EditorView &editor = *f.editor();
        editor.SendScintilla(QsciScintilla::SCI_SETFIRSTVISIBLELINE, 300);
        select(editor, Selecting::Stream, {{310 * 5, 310 * 5}});
        f.button("Ins_bInsertToPos")->click();
        QVERIFY(f.waitIdle());
        QCOMPARE(f.editorText().substr(310 * 5, 6), std::string("line1\n"));
        QCOMPARE(editor.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE), 300L);

        f.find<QCheckBox>("CheckSelectionOnly")->setChecked(false);
        f.button("Ins_bInsertToPos")->click();
        QVERIFY(f.waitIdle());
        QCOMPARE(editor.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE), 0L);
    }

    // Without the check box a selection is no part: the whole text is run, as ever.
    void aStraySelectionRunsTheWholeText() {
        WindowFixture f(InterfaceLanguage::English);
        f.showPage(1);
        f.setText("Ins_ePosition", "0");
        f.setEditor("a\nb\nc\n");
        select(*f.editor(), Selecting::Stream, {{2, 3}});
        f.button("Ins_bInsertToPos")->click();
        QVERIFY(f.waitIdle());
        QCOMPARE(f.editorText(), std::string("a1\nb2\nc3\n"));
    }

    void generateAtTheCaret_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<Spans>("selection");
        QTest::addColumn<QByteArray>("output");

        QTest::newRow("caretInALine")
            << QByteArray("ab\r\ncd") << Spans{{1, 1}} << QByteArray("a1\n2\nb\r\ncd");
        QTest::newRow("selectionReplaced")
            << QByteArray("head\nold\ntail") << Spans{{5, 9}} << QByteArray("head\n1\n2\ntail");
        QTest::newRow("emptyEditor") << QByteArray() << Spans{{0, 0}} << QByteArray("1\n2\n");
        // Where the text goes on with a line break, or ends without one, the lines bring none
        // of their own: no empty line appears.
        QTest::newRow("caretAtALinesEnd")
            << QByteArray("ab\ncd") << Spans{{2, 2}} << QByteArray("ab1\n2\ncd");
        QTest::newRow("caretAtACrLfLinesEnd")
            << QByteArray("ab\r\ncd") << Spans{{2, 2}} << QByteArray("ab1\n2\r\ncd");
        QTest::newRow("selectionToALinesEnd")
            << QByteArray("ab\ncd") << Spans{{1, 2}} << QByteArray("a1\n2\ncd");
        QTest::newRow("caretAtTheEndOfALastLineWithoutBreak")
            << QByteArray("ab") << Spans{{2, 2}} << QByteArray("ab1\n2");
        QTest::newRow("caretOnTheEmptyLastLine")
            << QByteArray("ab\n") << Spans{{3, 3}} << QByteArray("ab\n1\n2\n");
    }

    void generateAtTheCaret() {
        QFETCH(QByteArray, input);
        QFETCH(Spans, selection);
        QFETCH(QByteArray, output);

        WindowFixture f(InterfaceLanguage::English);
        f.setText("Gen_eMainEdit", "<c:1|2,1[-,1,1,1]>");
        f.setText("Gen_eCountString", "5");
        f.find<QCheckBox>("Gen_CheckAtCaret")->setChecked(true);
        f.setEditor(input.toStdString());
        select(*f.editor(), Selecting::Stream, selection);
        f.button("Gen_bGeneration")->click();
        QVERIFY(f.waitIdle());
        QCOMPARE(QByteArray::fromStdString(f.editorText()), output);
        QCOMPARE(f.status(), QString("2 - Generated"));
        const auto [begin, end] = std::minmax(selection[0].first, selection[0].second);
        const int made = int(output.size() - input.size()) + end - begin;
        QCOMPARE(selectedSpans(*f.editor()), (Spans{{begin, begin + made}}));

        f.button("bUndo")->click();
        QVERIFY(f.waitIdle());
        QCOMPARE(QByteArray::fromStdString(f.editorText()), input);
    }

    // The preview shows the part's lines, with their own numbers, and says it is a part.
    void thePreviewShowsThePartsLines() {
        WindowFixture f(InterfaceLanguage::English);
        f.showPage(1);
        f.setText("Ins_ePosition", "0");
        f.setEditor("a\nb\nc\nd\n");
        f.find<QCheckBox>("CheckSelectionOnly")->setChecked(true);
        select(*f.editor(), Selecting::Stream, {{4, 7}});
        QTRY_COMPARE(f.find<QLabel>("lPreviewSummary")->text(),
                     QString("The first lines of the selection that would change:"));
        QTRY_COMPARE(f.find<QTextEdit>("PreviewText")->toPlainText(),
                     QString("3  c\n → c1\n4  d\n → d2"));
        QCOMPARE(f.editorText(), std::string("a\nb\nc\nd\n"));
    }

    // Both check boxes come back at the next start; Defaults clears them.
    void theChoicesAreRemembered() {
        QTemporaryDir folder;
        const QString file = folder.filePath("settings.ini");
        {
            WindowFixture f(InterfaceLanguage::English, file);
            f.find<QCheckBox>("CheckSelectionOnly")->setChecked(true);
            f.find<QCheckBox>("Gen_CheckAtCaret")->setChecked(true);
            f.window().close();
        }
        WindowFixture f(InterfaceLanguage::English, file);
        QVERIFY(f.find<QCheckBox>("CheckSelectionOnly")->isChecked());
        QVERIFY(f.find<QCheckBox>("Gen_CheckAtCaret")->isChecked());
        f.window().restoreDefaults();
        QVERIFY(!f.find<QCheckBox>("CheckSelectionOnly")->isChecked());
        QVERIFY(!f.find<QCheckBox>("Gen_CheckAtCaret")->isChecked());
    }
};

WINDOW_TEST_MAIN(TextPartWindowTest)
#include "text_part_window_test.moc"
