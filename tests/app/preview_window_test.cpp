// The live preview in the window: it follows the fields and the editor after a short wait,
// shows a bad field before any run, never changes the editor, can be hidden, and stays bounded
// with a very large text.

#include "window_fixture.h"

#include "editor_prefix.h"
#include "live_preview.h"
#include "preview_computation.h"

#include <QSignalSpy>
#include <QTextEdit>

using namespace tally::app;

// Lets InterfaceLanguage be a QTest data column.
Q_DECLARE_METATYPE(InterfaceLanguage)

namespace {

// The label that carries the preview's headline or a field error.
QString summary(const WindowFixture &f) {
    return f.find<QLabel>("lPreviewSummary")->text();
}

// The preview's body as plain text, without the marking.
QString body(const WindowFixture &f) {
    return f.find<QTextEdit>("PreviewText")->toPlainText();
}

} // namespace

class PreviewWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The count field asks for 20, but the first template yields only three lines. The summary
    // therefore says 3 and the body lists them, joined by line breaks without a trailing one. The
    // second template changes the summary to 20 without any button being pressed.
    void typingATemplateUpdatesThePreview() {
        WindowFixture f(InterfaceLanguage::English);
        f.setText("Gen_eCountString", "20");
        f.setText("Gen_eMainEdit", "pic<c:1|3,1[-,1,1,2]>.jpg");
        QTRY_COMPARE(summary(f), QString("Lines in all: 3"));
        QCOMPARE(body(f), QString("pic01.jpg\npic02.jpg\npic03.jpg"));
        f.setText("Gen_eMainEdit", "<c:1|9,1[+,1,1,x]>");
        QTRY_COMPARE(summary(f), QString("Lines in all: 20"));
    }

    // Messages give the tag number, its 1-based character range and the field's label. In the
    // Russian row the first tag is 18 characters and a space follows, so the 19-character second
    // tag occupies characters 20-38.
    void aBadFieldShowsBeforeAnyRun_data() {
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::addColumn<QString>("templateText");
        QTest::addColumn<QString>("message");
        QTest::newRow("step left out")
            << InterfaceLanguage::English << "<c:1|10[-,1,1,1]>"
            << "Tag 1 (characters 1-17), field \"step\": missing (looked for \",\").";
        QTest::newRow("second tag, Russian")
            << InterfaceLanguage::Russian << "<c:1|2,1[-,1,1,1]> <c:1|2,1[-,1,1,1q]>"
            << "Тег 2 (символы 20-38), поле \"выравнивание нулями\": \"1q\" не цифры с "
               "необязательной буквой формата (d, x, X, o, b, a, A, r, R).";
    }
    // The spy counts textChanged on the template field. Exactly one signal, from setText, after
    // two debounce periods shows the error display never rewrote the field. The busy flag must be
    // clear and no error box may open, since no run started.
    void aBadFieldShowsBeforeAnyRun() {
        QFETCH(InterfaceLanguage, language);
        QFETCH(QString, templateText);
        QFETCH(QString, message);
        WindowFixture f(language);
        QSignalSpy edits(f.edit("Gen_eMainEdit"), &QLineEdit::textChanged);
        f.setText("Gen_eMainEdit", templateText);
        QTRY_COMPARE(summary(f), message);
        QVERIFY(body(f).contains(templateText));
        // Marking the tag leaves the template's text alone, so the preview comes to rest.
        QTest::qWait(2 * LivePreview::kDebounceMs);
        QCOMPARE(edits.size(), 1);
        QCOMPARE(f.edit("Gen_eMainEdit")->text(), templateText);
        QVERIFY(!f.busy());
        QVERIFY(!f.errorBox());
    }

    // A pasted text is previewed as before and after lines; the editor keeps its text.
    void theEditorsLinesArePreviewedNotChanged() {
        // Insert at position 0 shows each line as "number, two spaces, old text" followed by " →
        // new text". The editor's bytes stay as they were.
        WindowFixture f(InterfaceLanguage::English);
        f.showPage(1);
        f.setText("Ins_ePosition", "0");
        const std::string text = "a\nb\nc\n";
        f.setEditor(text);
        QTRY_COMPARE(summary(f), QString("The first lines that would change:"));
        QCOMPARE(body(f), QString("1  a\n → a1\n2  b\n → b2\n3  c\n → c3"));
        QCOMPARE(f.editorText(), text);

        f.showPage(2);
        f.setText("Replace_eSearch", "absent");
        QTRY_COMPARE(summary(f), QString("No line would change."));
        QCOMPARE(f.editorText(), text);

        // Line numbers of different lengths stand right-aligned, the lines in one column.
        f.setEditor("x\nx\nx\nx\nx\nx\nx\nx\ny\ny\n");
        f.setText("Replace_eSearch", "y");
        f.setText("Replace_eFrom", "7");
        QTRY_COMPARE(body(f), QString(" 9  y\n  → 7\n10  y\n  → 8"));
    }

    // The panel starts below the editor. Hiding it emits previewVisibilityChanged(false) and lets
    // the editor grow. Showing it again through setPreviewVisible restores the editor's exact
    // height and emits a second signal.
    void theButtonHidesAndShowsThePreview() {
        WindowFixture f(InterfaceLanguage::English);
        QSignalSpy changes(&f.window(), &MainWindow::previewVisibilityChanged);
        auto *text = f.find<QTextEdit>("PreviewText");
        const int editorHeight = f.editor()->height();
        QVERIFY(f.window().previewVisible());
        QVERIFY(f.find("PreviewPanel")->geometry().top() >= f.editor()->geometry().bottom());

        f.button("bPreview")->click();
        QVERIFY(!f.window().previewVisible());
        QVERIFY(!text->isVisible());
        QVERIFY(f.editor()->height() > editorHeight);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).toBool(), false);

        f.window().setPreviewVisible(true);
        QVERIFY(text->isVisible());
        QCOMPARE(f.editor()->height(), editorHeight);
        QCOMPARE(changes.size(), 2);
    }

    // The capture of the editor's first lines: whole lines within both bounds, the first line
    // always.
    void editorPrefixTakesWholeLinesWithinTheBounds_data() {
        // The first line is always taken, even past the byte bound, as in "aaaaaaaa\n" with a
        // bound of 3. In "aaaa\nbb\ncc\n" with 6 bytes, "aaaa\n" is 5 bytes, and adding "bb\n"
        // would reach 8, so the capture stops there. wholeText is true only when nothing is left
        // behind, including for an empty text.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<bool>("whole");
        QTest::newRow("line bound")
            << QByteArray("a\nb\nc\n") << 2 << 100 << QByteArray("a\nb\n") << false;
        QTest::newRow("exactly the lines")
            << QByteArray("a\nb\n") << 2 << 100 << QByteArray("a\nb\n") << true;
        QTest::newRow("last line without a break")
            << QByteArray("a\r\nb") << 5 << 100 << QByteArray("a\r\nb") << true;
        QTest::newRow("byte bound inside a line")
            << QByteArray("aaaa\nbb\ncc\n") << 10 << 6 << QByteArray("aaaa\n") << false;
        QTest::newRow("first line past the bytes")
            << QByteArray("aaaaaaaa\nb\n") << 10 << 3 << QByteArray("aaaaaaaa\n") << false;
        QTest::newRow("one long line")
            << QByteArray("aaaaaaaa") << 10 << 3 << QByteArray("aaaaaaaa") << true;
        QTest::newRow("empty") << QByteArray() << 10 << 3 << QByteArray() << true;
    }
    void editorPrefixTakesWholeLinesWithinTheBounds() {
        QFETCH(QByteArray, text);
        QFETCH(int, lines);
        QFETCH(int, bytes);
        QFETCH(QByteArray, prefix);
        QFETCH(bool, whole);
        // A standalone EditorView is enough here; no window is needed to capture the prefix.
        EditorView editor;
        editor.setBytes(text.toStdString());
        const EditorPrefix captured = editorPrefix(editor, std::size_t(lines), std::size_t(bytes));
        QCOMPARE(QByteArray::fromStdString(captured.text), prefix);
        QCOMPARE(captured.wholeText, whole);
    }

    // Ten million lines in the editor: the preview looks at its first lines only.
    void aVeryLargeTextIsPreviewedFromItsFirstLines() {
        // Ten million 24-byte lines come to about 240 MB. Reserving first avoids reallocating the
        // string as it grows.
        std::string text;
        const std::string line = "d:/Pics/Folder/file.jpg\n";
        text.reserve(line.size() * 10'000'000);
        for (int i = 0; i < 10'000'000; ++i)
            text += line;
        WindowFixture f(InterfaceLanguage::English);
        f.showPage(2);
        f.setEditor(text);
        // The test's copy is released once the editor holds the text, so the two copies do not
        // stay in memory together.
        text = std::string();
        f.setText("Replace_eSearch", "absent");
        // The summary names kPreviewScannedLines because only a prefix was handed over. The
        // 5-second timeout leaves room for loading a text this large.
        QTRY_COMPARE_WITH_TIMEOUT(
            summary(f), QString("No line of the first %1 would change.").arg(kPreviewScannedLines),
            5000);
        f.setText("Replace_eSearch", "Folder");
        QTRY_COMPARE_WITH_TIMEOUT(summary(f), QString("The first lines that would change:"), 5000);
    }
};

WINDOW_TEST_MAIN(PreviewWindowTest)
#include "preview_window_test.moc"
