// The built-in texts: the two help texts with their fixed lines in order, and the twelve
// example templates with the cycle that the Examples button walks through.

#include "example_templates.h"
#include "help_texts.h"

#include "generation_run.h"
#include "line_count_estimate.h"

#include <QRegularExpression>
#include <QTest>

using namespace tally::app;

namespace {

// Builds one page heading of the help: `before` slashes, then the bullet, the word and the quoted
// caption, then `after` slashes. For example, heading(45, "Tab", "Generation", 52) is 45 slashes,
// "• Tab "Generation" •" and 52 slashes. The counts are part of the expected text, so a heading
// with one slash more or less fails the order check.
QString heading(int before, const char *word, const char *caption, int after) {
    return QString(before, QLatin1Char('/')) +
           QStringLiteral("• %1 \"%2\" •")
               .arg(QString::fromUtf8(word), QString::fromUtf8(caption)) +
           QString(after, QLatin1Char('/'));
}

// The lines of a help text that are fixed word for word, in one language.
struct FixedWords {
    // The test requires the help's first line to equal this exactly. The other fields only have to
    // appear somewhere after the line matched before them.
    const char *firstLine;
    const char *tab;
    // The four tab captions in tab order. fixedLines puts each one into its own heading, with the
    // slash counts that belong to that page.
    const char *pages[4];
    const char *tagForm;
    const char *listForm;
    // fixedLines uses this four times, once after each page heading. The help must therefore hold
    // four separate copies of it, in that order.
    const char *components;
    const char *counterOptions;
    const char *examples;
};

// Compared through QString::fromUtf8, so these literals must reach the compiler as UTF-8 bytes for
// the Cyrillic lines to match.
const FixedWords kRussianWords{
    "Tallyline - программа для генерирования строк со счетчиком (определенной "
    "последовательностью цифр)",
    "Вкладка",
    {"Генерировать", "Вставить с позиции", "Найти и заменить", "Обновить счетчик"},
    "  (Тег)от|до, шаг[пометка, с какой строки начинать, повтор каждого числа счетчика, "
    "выравнивание нулями](закрывающий Тег)",
    "       add(текст через запятую)[пометка, с какой строки начинать]: ",
    "<-- Описание компонентов и функций -->",
    "[Параметры счетчика]",
    "Примеры:",
};

const FixedWords kEnglishWords{
    "Tallyline - program for generating rows with a counter (a sequence of digits) in any "
    "position",
    "Tab",
    {"Generation", "Insert to position", "Search and replace", "Update counter"},
    "  (Tag)from|to, step[mark, the line number from which to start, repeat each counter "
    "number, the alignment of zeros](the closing Tag)",
    "       add(text separated by commas)[mark, the line number from which to start]: ",
    "<-- Description of the components and functions -->",
    "[Options counter]",
    "Examples:",
};

// The fixed lines of a help text in the order in which they must appear.
QStringList fixedLines(InterfaceLanguage language) {
    // Any language other than Russian gets the English words.
    const FixedWords &words =
        language == InterfaceLanguage::Russian ? kRussianWords : kEnglishWords;
    const auto line = [](const char *text) { return QString::fromUtf8(text); };
    const QString components = line(words.components);
    // Two entries in a row: the order search needs two distinct hyphen lines after the slash line,
    // not one line matched twice.
    const QString hyphens(18, QLatin1Char('-'));
    // The help is searched for these in order, not matched line for line, so any other lines may
    // stand between two entries.
    return {
        line(words.firstLine),
        heading(45, words.tab, words.pages[0], 52),
        line(words.tagForm),
        QStringLiteral("   <c:1|10,2[*,3,2,2]>"),
        line(words.listForm),
        QStringLiteral("      <c:add(a,b,c,d,а,б,в)[*,2]>"),
        components,
        heading(43, words.tab, words.pages[1], 48),
        components,
        line(words.counterOptions),
        heading(44, words.tab, words.pages[2], 49),
        components,
        heading(44, words.tab, words.pages[3], 49),
        components,
        QString(126, QLatin1Char('/')),
        hyphens,
        hyphens,
        line(words.examples),
    };
}

// Shared data for tests that vary only the language: one row per language in a column named
// "language".
void addLanguageRows() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::newRow("Russian") << InterfaceLanguage::Russian;
    QTest::newRow("English") << InterfaceLanguage::English;
}

// Collects the start-line digit of each tag of the exact form <c:1|6,1[-,N,1,1]>, in text order.
// Only a single digit is captured, and tags of any other shape are skipped. For example,
// "<c:1|6,1[-,3,1,1]><c:1|6,1[-,4,1,1]>" gives {3, 4}.
QList<int> startLinesOf(const QString &text) {
    static const QRegularExpression startLine(QStringLiteral("<c:1\\|6,1\\[-,(\\d),1,1\\]>"));
    QList<int> lines;
    for (const QRegularExpressionMatch &match : startLine.globalMatch(text))
        lines << match.captured(1).toInt();
    return lines;
}

// Lengths of every run of spaces, in text order. For example, "a  b c" gives {2, 1}, so a single
// extra space anywhere changes the list.
QList<int> gapsOf(const QString &text) {
    static const QRegularExpression gap(QStringLiteral(" +"));
    QList<int> gaps;
    for (const QRegularExpressionMatch &match : gap.globalMatch(text))
        gaps << int(match.capturedLength());
    return gaps;
}

} // namespace

// Lets the enum be stored in QTest data columns and read back by QFETCH.
Q_DECLARE_METATYPE(InterfaceLanguage)

class HelpTextsTest : public QObject {
    Q_OBJECT

private slots:
    void helpHasItsLinesInOrder_data() { addLanguageRows(); }
    void helpHasItsLinesInOrder() {
        QFETCH(InterfaceLanguage, language);
        // Split on '\n' only. A final line break adds an empty last element, and that element
        // counts toward the expected size.
        const QStringList help = helpText(language).split(QLatin1Char('\n'));
        QCOMPARE(help.size(), 528);
        // The editor keeps Tab: the help says how to leave it.
        QVERIFY(help.join(QLatin1Char('\n')).contains(QStringLiteral("Ctrl+Tab")));
        const QStringList fixed = fixedLines(language);
        QCOMPARE(help.first(), fixed.first());
        // Index just past the last match. Searching from it forces the order, and it makes
        // repeated entries consume separate lines.
        qsizetype at = 0;
        for (const QString &line : fixed) {
            at = help.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing or out of order: ") + line));
            ++at;
        }
        // The note stands between the two hyphen lines right under the line of slashes.
        const qsizetype slashes = help.indexOf(QString(126, QLatin1Char('/')));
        // The order loop has already found the slash line, so `slashes` is a real index here. This
        // pins the first hyphen line directly below it.
        QCOMPARE(help.at(slashes + 1), QString(18, QLatin1Char('-')));
    }

    // A sample of indices checked word for word. The English row 4 keeps the Cyrillic letters in
    // its tag.
    void examplesAreTheListedTemplates_data() {
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        const auto ru = InterfaceLanguage::Russian;
        const auto en = InterfaceLanguage::English;
        QTest::newRow("0 Russian")
            << ru << 0 << "От 1 до 10 с шагом 2 и пометкой на повторение:  <c:1|10,2[+,1,1,1]>";
        QTest::newRow("0 English")
            << en << 0 << "From 1 to 10 with step 2 and mark on repeat:  <c:1|10,2[+,1,1,1]>";
        QTest::newRow("4 Cyrillic letters in English")
            << en << 4
            << "In each row insert a set of text:  <c:add(a,b,c,d,а,б,в)[-,1]>  "
               "<c:add(x,-,z,e,y)[-,1]>";
        QTest::newRow("6 Russian")
            << ru << 6
            << "От 1 до 5, и продолжить с шестой строки - от 6 до 10. И наоборот:  "
               "<c:1|5,1[-,1,1,1]><c:6|10,1[-,6,1,1]>  <>  <c:10|6,1[-,1,1,1]><c:5|1,1[-,6,1,1]>";
        QTest::newRow("7 English")
            << en << 7 << "Inv №<c:55690|56390,50[-,1,1,1]>, S/N <c:620630|620616,1[-,1,1,1]>";
        QTest::newRow("8 Russian")
            << ru << 8
            << "<c:1|10,2[+,1,1,1]> - <c:9|2,2[+,1,1,1]> - <c:1|7,1[-,1,1,1]><c:1|7,1[-,9,1,1]> - "
               "<c:101|707,101[-,1,1,1]>  <c:add(6,5,4,2,4,0)[-,1]> <c:add(i,c,q)[-,1]>";
        QTest::newRow("11 English")
            << en << 11 << "http://tallyline.example.org/pics/pic<c:333|762,33[-,1,1,5]>.jpg";
    }
    void examplesAreTheListedTemplates() {
        QFETCH(InterfaceLanguage, language);
        QFETCH(int, index);
        QFETCH(QString, expected);
        // An exact comparison, so spacing inside a template matters as much as its tags.
        QCOMPARE(exampleTemplate(language, index), expected);
    }

    // Template 10 is the same in both languages and 828 characters long. Its start lines climb 1
    // to 7 and fall 7 to 1, three times over, with the space runs between groups fixed in length.
    void tagGroupsFollowTheirRule() {
        const QString groups = exampleTemplate(InterfaceLanguage::English, 10);
        QCOMPARE(groups.size(), 828);
        QCOMPARE(groups, exampleTemplate(InterfaceLanguage::Russian, 10));
        const QList<int> up{1, 2, 3, 4, 5, 6, 7};
        const QList<int> down{7, 6, 5, 4, 3, 2, 1};
        QCOMPARE(startLinesOf(groups), up + down + up + down + up + down);
        QCOMPARE(gapsOf(groups), (QList<int>{12, 11, 15, 17, 17}));
    }

    // A typo in a tag would make the example fail when the user tries it.
    void everyExampleGenerates_data() {
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::addColumn<int>("index");
        // One row per template index and language, so every template up to kExampleTemplateCount
        // is run without listing it.
        for (int index = 0; index < kExampleTemplateCount; ++index) {
            QTest::addRow("%d Russian", index) << InterfaceLanguage::Russian << index;
            QTest::addRow("%d English", index) << InterfaceLanguage::English << index;
        }
    }
    void everyExampleGenerates() {
        QFETCH(InterfaceLanguage, language);
        QFETCH(int, index);
        const std::string text = exampleTemplate(language, index).toStdString();
        // The estimate uses "<c" as the tag prefix and must find at least one line before the real
        // run is tried.
        QVERIFY(tally::estimateLineCount(text, "<c") > 0);
        tally::GenerationParams params;
        params.templateText = text;
        tally::NullRunControl control;
        // Only the template text is set, so the other parameters keep their defaults. An empty
        // optional or an empty result both fail the test.
        const std::optional<tally::LineText> lines = tally::runGeneration(params, control);
        QVERIFY(lines && !lines->empty());
    }

    // exampleIndex gives the index that the next call to next() will return. After the last
    // template, next() returns template 0 again.
    void cycleRunsThroughAllAndStartsAgain() {
        ExampleCycle cycle;
        for (int click = 0; click < kExampleTemplateCount; ++click) {
            QCOMPARE(cycle.exampleIndex(), click);
            QCOMPARE(cycle.next(InterfaceLanguage::Russian),
                     exampleTemplate(InterfaceLanguage::Russian, click));
        }
        QCOMPARE(cycle.next(InterfaceLanguage::Russian),
                 exampleTemplate(InterfaceLanguage::Russian, 0));
    }

    // The position in the cycle does not depend on language: three Russian clicks followed by an
    // English one give English template 3.
    void languageChangeKeepsThePlaceInTheCycle() {
        ExampleCycle cycle;
        for (int click = 0; click < 3; ++click)
            cycle.next(InterfaceLanguage::Russian);
        QCOMPARE(cycle.next(InterfaceLanguage::English),
                 exampleTemplate(InterfaceLanguage::English, 3));
    }
};

// The tests use no widgets, so no GUI application object is created.
QTEST_GUILESS_MAIN(HelpTextsTest)
#include "help_texts_test.moc"
