// Patterns in the window: the "Regular expression" box of each line page reaches its run, a
// refused pattern is reported by the run and the preview in both languages with its place,
// every reason has its translation, and the preview marks each replaced match on its own.

#include "window_fixture.h"

#include "changed_ranges.h"
#include "failure_messages.h"
#include "text_pattern.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTextEdit>

using namespace tally::app;

// Registering InterfaceLanguage as a metatype lets it serve as a QTest data column read back by
// QFETCH.
Q_DECLARE_METATYPE(InterfaceLanguage)

namespace {

using Fields = QList<QPair<QString, QString>>;
using Ranges = QList<MarkedRange>;

// The action buttons are indexed by page: 0 generation, 1 insert, 2 replace, 3 update. The same
// index is passed to showPage and to kRegexBoxes in fill.
const char *const kActionButtons[] = {"Gen_bGeneration", "Ins_bInsertToPos", "Replace_bSReplace",
                                      "Update_bUpdate"};
// Entry 0 is empty because the rows in this file only use pages 1 to 3, each of which has its own
// Regular expression box.
const char *const kRegexBoxes[] = {"", "Ins_CheckRegex", "Replace_CheckRegex", "Update_CheckRegex"};

// Shows the page, ticks that page's Regular expression box, then writes each (object name, text)
// pair into the named field. The names are converted to Latin-1 because the fixture looks widgets
// up by object name.
void fill(WindowFixture &f, int page, const Fields &fields) {
    f.showPage(page);
    f.find<QCheckBox>(kRegexBoxes[page])->setChecked(true);
    for (const auto &[name, text] : fields)
        f.setText(name.toLatin1().constData(), text);
}

// The summary label is where the preview puts either its headline or a refused field's full
// message.
QString previewSummary(const WindowFixture &f) {
    return f.find<QLabel>("lPreviewSummary")->text();
}

} // namespace

class PatternWindowTest : public QObject {
    Q_OBJECT

private slots:
    // In the insert row the pattern matches "IMG_" but not "scan_", which is lowercase, so only
    // the first line gains the counter. In the replace row "7" and "12" become 1 and 2 while
    // "Chapter " stays. In the update row "id=" is the match, and only the number after it turns
    // into 20; the leading "1 " is left alone.
    void theBoxMakesTheFieldsPatterns_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("insert") << 1 << Fields{{"Ins_eWithText", "^[A-Z]+_"}}
                                << QByteArray("IMG_.jpg\nscan_.jpg\n")
                                << QByteArray("IMG_1.jpg\nscan_.jpg\n");
        QTest::newRow("replace") << 2 << Fields{{"Replace_eSearch", "Chapter (\\d+)"}}
                                 << QByteArray("Chapter 7\nChapter 12\n")
                                 << QByteArray("Chapter 1\nChapter 2\n");
        QTest::newRow("update") << 3 << Fields{{"Update_eWithText", "i[a-z]="}}
                                << QByteArray("1 id=1\n") << QByteArray("1 id=20\n");
    }
    // Runs the page's action on the editor and compares the editor's bytes once the run is idle.
    // waitIdle failing fails the row before the comparison.
    void theBoxMakesTheFieldsPatterns() {
        QFETCH(int, page);
        QFETCH(Fields, fields);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        WindowFixture f;
        fill(f, page, fields);
        f.setEditor(input.toStdString());
        f.button(kActionButtons[page])->click();
        QVERIFY(f.waitIdle());
        QCOMPARE(QByteArray::fromStdString(f.editorText()), output);
    }

    // Each message gives the field's label, the pattern, the reason and the 1-based place counted
    // in characters. In "Глава (\d+" the unclosed "(" is character 7 (five letters, a space, then
    // the bracket), although it lies further on in UTF-8 bytes. "(a)\1" marks the back-reference
    // as characters 4-5. "(?<=" spans characters 1-3, and "[a" spans 1-2.
    void aRefusedPatternIsABadField_data() {
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::addColumn<int>("page");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("message");
        QTest::newRow("search, English")
            << InterfaceLanguage::English << 2 << Fields{{"Replace_eSearch", "Глава (\\d+"}}
            << QString("The field \"Search\": \"Глава (\\d+\" is not a pattern that can be used: "
                       "missing ) (character 7).");
        QTest::newRow("search, Russian")
            << InterfaceLanguage::Russian << 2 << Fields{{"Replace_eSearch", "(a)\\1"}}
            << QString("Поле \"Найти\": \"(a)\\1\" не шаблон, который можно использовать: "
                       "обратные ссылки вроде \\1 не поддерживаются (символы 4-5).");
        QTest::newRow("insert after text")
            << InterfaceLanguage::English << 1 << Fields{{"Ins_eWithText", "(?<=x)y"}}
            << QString("The field \"After the text\": \"(?<=x)y\" is not a pattern that can be "
                       "used: look-behind (?<= and (?<! is not supported (characters 1-3).");
        QTest::newRow("update after text, Russian")
            << InterfaceLanguage::Russian << 3 << Fields{{"Update_eWithText", "[a"}}
            << QString("Поле \"После текста\": \"[a\" не шаблон, который можно использовать: "
                       "нет ] (символы 1-2).");
    }
    // The same text must appear twice: first in the debounced preview, waited for with
    // QTRY_COMPARE, and then in the error box after the click. The editor keeps "a1\n", so a
    // refused pattern never reaches a run that changes the text.
    void aRefusedPatternIsABadField() {
        QFETCH(InterfaceLanguage, language);
        QFETCH(int, page);
        QFETCH(Fields, fields);
        QFETCH(QString, message);
        WindowFixture f(language);
        fill(f, page, fields);
        f.setEditor("a1\n");
        QTRY_COMPARE(previewSummary(f), message);
        f.button(kActionButtons[page])->click();
        QVERIFY(f.waitIdle());
        QVERIFY(f.errorBox());
        QCOMPARE(f.errorBox()->text(), message);
        QCOMPARE(f.editorText(), std::string("a1\n"));
    }

    // The place of the refusal shows marked in the pattern under the message.
    void thePreviewShowsThePlace() {
        // In "ab)c" the unmatched ")" is character 3. The preview's HTML must wrap exactly that
        // character in the highlight span.
        WindowFixture f;
        fill(f, 2, {{"Replace_eSearch", "ab)c"}});
        f.setEditor("a1\n");
        QTRY_VERIFY(f.find<QTextEdit>("PreviewText")
                        ->toHtml()
                        .contains(QStringLiteral("background-color:#ffb0b0;\">)</span>")));
    }

    // Each reason's own text must be among the English texts, and the two lists must be the same
    // size, so English adds no extra entries. No Russian text may equal a reason, so none is left
    // in English.
    void everyReasonIsTranslated() {
        const QStringList russian = patternReasonTexts(InterfaceLanguage::Russian);
        const QStringList english = patternReasonTexts(InterfaceLanguage::English);
        QCOMPARE(english.size(), qsizetype(tally::TextPattern::reasons().size()));
        for (const std::string &reason : tally::TextPattern::reasons()) {
            const QString text = QString::fromStdString(reason);
            QVERIFY2(english.contains(text), qPrintable(text));
            QVERIFY2(!russian.contains(text), qPrintable(text));
        }
    }

    // Ranges are [begin, end) in QString characters. For "a12b34" → "a1b1", "12" (1-3) became "1"
    // (1-2) and "34" (4-6) became "1" (3-4). In "Chapter 12" → "Chapter 2" the whole number 8-10
    // is marked even though "2" survives. For "x1y" → "x[1]y" nothing is marked before, and after
    // only "[" (1-2) and "]" (3-4) are marked. Cyrillic letters are single UTF-16 units, so the
    // offsets match the ASCII case.
    void eachChangedPieceIsMarked_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<Ranges>("beforeRanges");
        QTest::addColumn<Ranges>("afterRanges");
        QTest::newRow("two matches") << "a12b34"
                                     << "a1b1" << Ranges{{1, 3}, {4, 6}} << Ranges{{1, 2}, {3, 4}};
        QTest::newRow("a number is one piece") << "Chapter 12"
                                               << "Chapter 2" << Ranges{{8, 10}} << Ranges{{8, 9}};
        QTest::newRow("frame around the same digit")
            << "x1y"
            << "x[1]y" << Ranges{} << Ranges{{1, 2}, {3, 4}};
        QTest::newRow("unchanged") << "same"
                                   << "same" << Ranges{} << Ranges{};
        QTest::newRow("Cyrillic around")
            << "ж7я7ж"
            << "ж1я2ж" << Ranges{{1, 2}, {3, 4}} << Ranges{{1, 2}, {3, 4}};
    }
    // Both sides are compared whole, so an extra, missing or merged range fails the row.
    void eachChangedPieceIsMarked() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(Ranges, beforeRanges);
        QFETCH(Ranges, afterRanges);
        const ChangedRanges ranges = changedRanges(before, after);
        QCOMPARE(ranges.before, beforeRanges);
        QCOMPARE(ranges.after, afterRanges);
    }
};

// QTEST_MAIN creates the application object that the window fixture's widgets need.
QTEST_MAIN(PatternWindowTest)
#include "pattern_window_test.moc"
