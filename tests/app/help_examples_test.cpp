// Every worked example of both help texts is run through the engine and the operations; the
// help must show exactly the lines they produce, directly under the lines that introduce them.

#include "help_texts.h"

#include "generation_run.h"
#include "insert_operation.h"
#include "replace_operation.h"
#include "update_operation.h"

#include <QStringList>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

using namespace tally::app;

namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

constexpr const char *kIndent = "     ";

// Copies each line of the text into its own string, in order.
Lines toLines(const tally::LineText &text) {
    Lines lines;
    for (std::string_view line : text.lines())
        lines.emplace_back(line);
    return lines;
}

tally::LineText toLineText(const Lines &lines) {
    std::string text;
    // A line break follows every line, the last included; an empty list gives an empty text.
    for (const std::string &line : lines)
        text += line + '\n';
    return tally::LineText::fromText(text);
}

Lines generate(const std::string &templateText, int lineCount) {
    tally::GenerationParams params;
    params.templateText = templateText;
    // The row count is passed as text, as the count field would give it.
    params.lineCount = std::to_string(lineCount);
    tally::NullRunControl control;
    // value() unwraps the run's result, so each example relies on the run succeeding.
    return toLines(tally::runGeneration(params, control).value());
}

template <typename Params, typename Run>
Lines runOperation(Run run, const Params &params, const Lines &input) {
    tally::NullRunControl control;
    // The operation receives the lines joined back into one text, and only the lines of its result
    // are compared.
    return toLines(run(params, toLineText(input), control).value().lines);
}

// These inputs are shared by both languages, so the same run must match both help texts.
const Lines kSystemPaths(3, "C:/Windows/System32/");
const Lines kPages(4, "site.org/page/page/page.htm");
const Lines kPicturePaths{"d:/Pics/Folder1/1.jpg", "d:/Pics/Folder2/2.jpg", "d:/Pics/Folder3/3.jpg",
                          "d:/Pics/Folder4/4.jpg", "d:/Pics/Folder5/5.jpg"};
// These templates also serve both languages and are quoted verbatim in the help lines around them.
const char *const kAddresses =
    "www<c:1|3,1[+,1,1,1]>/files<c:40|2,2[-,1,1,1]>/<c:1|21,1[-,1,2,1]>.jpg";
const char *const kFormats = "v<c:254|256,1[-,1,1,4x]> <c:1|3,1[-,1,1,R]> <c:26|28,1[-,1,1,a]>";
const char *const kKinds =
    "<c:date(2026-01-31|2026-04-30,1m)[-,1,1,]> <c:expr(1|4,1;v*v)[-,1,1,1]> <c:1|8,×2[-,1,1,1]>";
// This differs from kKinds only in the date tag's last bracket field, because the Russian help
// shows its own date format there.
const char *const kKindsRussian = "<c:date(2026-01-31|2026-04-30,1m)[-,1,1,ru:d MMMM]> "
                                  "<c:expr(1|4,1;v*v)[-,1,1,1]> <c:1|8,×2[-,1,1,1]>";
const char *const kLists =
    "<c:add(a,b,c,d,а,б,в)[-,3]>   <c:add(x,-,z,e,y)[*,1]>   <c:add(6,5,4,2,4,0)[+,1]>";

// Field texts are assigned as std::string: g++ 12 at -O3 warns wrongly on literals here.
Lines folderInPath() {
    tally::InsertParams params;
    params.position = "11"s;
    params.addText = "/<s>Folder"s;
    params.addEnabled = true;
    return runOperation(tally::runInsert, params, kSystemPaths);
}

// Three examples differ only in the skip count and the numbering mode: "1" with Once, "0" with
// InColumn, and "0" with InRow.
Lines pagesNumbered(const std::string &skip, tally::NumberingMode numbering) {
    tally::ReplaceParams params;
    params.searchText = "page"s;
    params.skip = skip;
    params.numbering = numbering;
    return runOperation(tally::runReplace, params, kPages);
}

Lines inversion(const std::string &word, char secondStartLine) {
    // Builds the help's template from the word and from the second tag's start line. For example,
    // "Inversion" and '2' give "<c:3|1,1[*,1,1,1]> Inversion <c:1|3,1[*,2,1,2]>".
    return generate("<c:3|1,1[*,1,1,1]> " + word + " <c:1|3,1[*," + secondStartLine + ",1,2]>", 5);
}

Lines secondNumberOfPaths() {
    tally::UpdateParams params;
    // These settings are the ones the help lists for this example. Fields not set keep their
    // defaults.
    params.skip = "1"s;
    params.find.to = "5"s;
    params.replace.from = "9"s;
    params.replace.to = "5"s;
    params.replace.zeros = "2"s;
    return runOperation(tally::runUpdate, params, kPicturePaths);
}

Lines numbersInBrackets(const Lines &input) {
    tally::ReplaceParams params;
    params.searchText = "2"s;
    params.afterText = "(<c!>)"s;
    return runOperation(tally::runReplace, params, input);
}

Lines chapterNumbers(const Lines &input) {
    tally::ReplaceParams params;
    // The search is built from the first word of the first input line, so the English chapters
    // give "Chapter (\d+)" and the Russian ones give "Глава (\d+)". find(' ') works on the UTF-8
    // bytes, since the space is a single byte.
    params.searchText = input[0].substr(0, input[0].find(' ')) + " (\\d+)";
    params.regex = true;
    return runOperation(tally::runReplace, params, input);
}

Lines everyRunOfDigits() {
    tally::ReplaceParams params;
    params.searchText = "\\d+"s;
    params.regex = true;
    // The counter runs from 10 to 1000 in steps of 10 and numbers each match on a line in turn.
    params.counter.from = "10"s;
    params.counter.to = "1000"s;
    params.counter.step = "10"s;
    params.numbering = tally::NumberingMode::InRow;
    return runOperation(tally::runReplace, params, {"v1.2.3", "v4.56"});
}

const Lines kPictureNames{"IMG_.jpg", "DSC_.jpg", "scan_.jpg"};

Lines behindCapitals() {
    tally::InsertParams params;
    // The pattern anchors at the line start, so text is inserted only behind a leading run of
    // capitals and its underscore.
    params.afterText = "^[A-Z]+_"s;
    params.regex = true;
    return runOperation(tally::runInsert, params, kPictureNames);
}

// The help lines just above a result: the inputs and settings as the help states them.
struct WorkedExample {
    // The name becomes part of the test row's tag together with the language.
    const char *name;
    InterfaceLanguage language;
    // These lines must stand consecutively in the help, exactly as written, directly above the
    // indented result.
    QStringList shownAbove;
    // Produces the lines the help must show as the result.
    std::function<Lines()> run;
};

QStringList indented(const Lines &lines) {
    QStringList shown;
    // The indent is prepended before decoding, so each line is read from UTF-8 as one string.
    for (const std::string &line : lines)
        shown << QString::fromUtf8(kIndent + line);
    return shown;
}

// This operator and the next let a block be written as one chain of lines. For example, "   Text
// in the editor:" + indented(kSystemPaths) + the settings line + "   Result:" gives 1 + 3 + 1 + 1
// = 6 lines.
QStringList operator+(const char *line, const QStringList &rest) {
    return QStringList{QString::fromUtf8(line)} + rest;
}

QStringList operator+(QStringList first, const char *line) {
    first << QString::fromUtf8(line);
    return first;
}

std::vector<WorkedExample> englishExamples() {
    const auto en = InterfaceLanguage::English;
    // The lambdas capture these locals by copy ([=]), because the std::function outlives this
    // function's locals.
    const std::string sentence = "Person number <c:1|20,1[-,1,1,1]> has done the job successfully";
    const Lines brackets{"Report (2)",   "Report 2 (2)", "Letter (2)",
                         "Letter 2 (2)", "Photo (2)",    "Photo 2 (2)"};
    const Lines chapters{"Chapter 4: Start", "Chapter 9: Middle", "Chapter 2: End"};
    return {
        {"sentences",
         en,
         {QString::fromStdString("   Template: " + sentence), "   Number of rows: 20",
          "   Result:"},
         [=] { return generate(sentence, 20); }},
        {"folder in path", en,
         "   Text in the editor:" + indented(kSystemPaths) +
             R"(   "Number of position": 11, "Add text": /<s>Folder (ticked), "From": 1, ">": 20)" +
             "   Result:",
         folderInPath},
        {"pages once", en,
         "   Text in the editor:" + indented(kPages) +
             R"(   "Search": page, "Skip found": 1, "Numbering": "Once")" + "   Result:",
         [] { return pagesNumbered("1", tally::NumberingMode::Once); }},
        {"pages in column",
         en,
         {R"(   The same text with "Skip found": 0 and "Numbering": "In column":)"},
         [] { return pagesNumbered("0", tally::NumberingMode::InColumn); }},
        {"pages in row",
         en,
         {R"(   and with "Skip found": 0 and "Numbering": "In row":)"},
         [] { return pagesNumbered("0", tally::NumberingMode::InRow); }},
        {"addresses",
         en,
         {QString::fromUtf8("   Template: ") + kAddresses, "   Number of rows: 20", "   Result:"},
         [] { return generate(kAddresses, 20); }},
        {"inversion",
         en,
         {"   Template: <c:3|1,1[*,1,1,1]> Inversion <c:1|3,1[*,1,1,2]>", "   Number of rows: 5",
          "   Result:"},
         [] { return inversion("Inversion", '1'); }},
        {"inversion from line 2",
         en,
         {"   With the second counter starting on line 2, <c:1|3,1[*,2,1,2]>, the first line ends "
          "with",
          "   the blank in front of the tag, and the second counter shows its numbers one line "
          "later:"},
         [] { return inversion("Inversion", '2'); }},
        {"lists",
         en,
         {QString::fromUtf8("   Template: ") + QString::fromUtf8(kLists), "   Number of rows: 15",
          "   Result:"},
         [] { return generate(kLists, 15); }},
        {"second number of paths", en,
         "   Text in the editor:" + indented(kPicturePaths) +
             R"(   "Search": "From" 1, ">" 5, "Step" 1; "Skip counter": 1)" +
             R"(   "Replace": "From" 9, ">" 5, "Step" 1, "Zeros" 2; "Numbering": "Once")" +
             "   Result:",
         secondNumberOfPaths},
        {"counter formats",
         en,
         {QString::fromUtf8("   Template: ") + kFormats, "   Number of rows: 3", "   Result:"},
         [] { return generate(kFormats, 3); }},
        {"counter kinds",
         en,
         {QString::fromUtf8("   Template: ") + QString::fromUtf8(kKinds), "   Number of rows: 4",
          "   Result:"},
         [] { return generate(kKinds, 4); }},
        {"numbers in brackets", en,
         "   Text in the editor:" + indented(brackets) +
             R"(   "Search": 2, "After the text": (<c!>), "From": 1, ">": 20, "Numbering": "Once")" +
             "   Result:",
         [=] { return numbersInBrackets(brackets); }},
        {"chapter numbers", en,
         "   Text in the editor:" + indented(chapters) +
             R"(   "Search": Chapter (\d+), "From": 1, ">": 20, "Numbering": "Once")" +
             "   Result:",
         [=] { return chapterNumbers(chapters); }},
        {"every run of digits", en,
         "   Text in the editor:" + indented({"v1.2.3", "v4.56"}) +
             R"(   "Search": \d+, "From": 10, ">": 1000, "Step": 10, "Numbering": "In row")" +
             "   Result:",
         everyRunOfDigits},
        {"behind capitals", en,
         "   Text in the editor:" + indented(kPictureNames) +
             R"(   "After the text": ^[A-Z]+_, "From": 1, ">": 20)" + "   Result:",
         behindCapitals},
    };
}

std::vector<WorkedExample> russianExamples() {
    const auto ru = InterfaceLanguage::Russian;
    // The Russian examples mirror the English ones and run the same code. Only the word in the
    // inversion template and the date format in the counter kinds template differ.
    const std::string sentence =
        "Человек под номером <c:1|20,1[-,1,1,1]> сделал свою работу успешно";
    const Lines brackets{"Отчет (2)",    "Отчет 2 (2)", "Письмо (2)",
                         "Письмо 2 (2)", "Фото (2)",    "Фото 2 (2)"};
    const Lines chapters{"Глава 4: Начало", "Глава 9: Середина", "Глава 2: Конец"};
    return {
        {"sentences",
         ru,
         {QString::fromStdString("   Шаблон: " + sentence), "   Количество строк: 20",
          "   Результат:"},
         [=] { return generate(sentence, 20); }},
        {"folder in path", ru,
         "   Текст в редакторе:" + indented(kSystemPaths) +
             R"(   "Номер позиции": 11, "Добавить": /<s>Folder (флажок стоит), "От": 1, ">": 20)" +
             "   Результат:",
         folderInPath},
        {"pages once", ru,
         "   Текст в редакторе:" + indented(kPages) +
             R"(   "Найти": page, "Пропустить": 1, "Нумерация": "Единожды")" + "   Результат:",
         [] { return pagesNumbered("1", tally::NumberingMode::Once); }},
        {"pages in column",
         ru,
         {R"(   Тот же текст при "Пропустить": 0 и "Нумерация": "В столбец":)"},
         [] { return pagesNumbered("0", tally::NumberingMode::InColumn); }},
        {"pages in row",
         ru,
         {R"(   и при "Пропустить": 0 и "Нумерация": "В строку":)"},
         [] { return pagesNumbered("0", tally::NumberingMode::InRow); }},
        {"addresses",
         ru,
         {QString::fromUtf8("   Шаблон: ") + kAddresses, "   Количество строк: 20",
          "   Результат:"},
         [] { return generate(kAddresses, 20); }},
        {"inversion",
         ru,
         {"   Шаблон: <c:3|1,1[*,1,1,1]> Инверсия <c:1|3,1[*,1,1,2]>", "   Количество строк: 5",
          "   Результат:"},
         [] { return inversion("Инверсия", '1'); }},
        {"inversion from line 2",
         ru,
         {"   Если второй счетчик начинается со 2-й строки, <c:1|3,1[*,2,1,2]>, первая строка "
          "кончается",
          "   пробелом, стоявшим перед тегом, а второй счетчик показывает свои числа на строку "
          "позже:"},
         [] { return inversion("Инверсия", '2'); }},
        {"lists",
         ru,
         {QString::fromUtf8("   Шаблон: ") + QString::fromUtf8(kLists), "   Количество строк: 15",
          "   Результат:"},
         [] { return generate(kLists, 15); }},
        {"second number of paths", ru,
         "   Текст в редакторе:" + indented(kPicturePaths) +
             R"(   "Найти": "От" 1, ">" 5, "Шаг" 1; "Пропустить": 1)" +
             R"(   "Заменить": "От" 9, ">" 5, "Шаг" 1, "Нули" 2; "Нумерация": "Единожды")" +
             "   Результат:",
         secondNumberOfPaths},
        {"counter formats",
         ru,
         {QString::fromUtf8("   Шаблон: ") + kFormats, "   Количество строк: 3", "   Результат:"},
         [] { return generate(kFormats, 3); }},
        {"counter kinds",
         ru,
         {QString::fromUtf8("   Шаблон: ") + QString::fromUtf8(kKindsRussian),
          "   Количество строк: 4", "   Результат:"},
         [] { return generate(kKindsRussian, 4); }},
        {"numbers in brackets", ru,
         "   Текст в редакторе:" + indented(brackets) +
             R"(   "Найти": 2, "После текста": (<c!>), "От": 1, ">": 20, "Нумерация": "Единожды")" +
             "   Результат:",
         [=] { return numbersInBrackets(brackets); }},
        {"chapter numbers", ru,
         "   Текст в редакторе:" + indented(chapters) +
             R"(   "Найти": Глава (\d+), "От": 1, ">": 20, "Нумерация": "Единожды")" +
             "   Результат:",
         [=] { return chapterNumbers(chapters); }},
        {"every run of digits", ru,
         "   Текст в редакторе:" + indented({"v1.2.3", "v4.56"}) +
             R"(   "Найти": \d+, "От": 10, ">": 1000, "Шаг": 10, "Нумерация": "В строку")" +
             "   Результат:",
         everyRunOfDigits},
        {"behind capitals", ru,
         "   Текст в редакторе:" + indented(kPictureNames) +
             R"(   "После текста": ^[A-Z]+_, "От": 1, ">": 20)" + "   Результат:",
         behindCapitals},
    };
}

const std::vector<WorkedExample> &workedExamples() {
    // The list is built once and kept, so the _data function and each test row index the same
    // examples in the same order: Russian first, then English.
    static const std::vector<WorkedExample> examples = [] {
        std::vector<WorkedExample> all = russianExamples();
        for (WorkedExample &example : englishExamples())
            all.push_back(std::move(example));
        return all;
    }();
    return examples;
}

// Where `block` stands as consecutive whole lines of `lines`, or -1.
qsizetype findBlock(const QStringList &lines, const QStringList &block) {
    // The loop stops once the block no longer fits. The first match is returned, and an empty
    // block matches at 0.
    for (qsizetype start = 0; start + block.size() <= lines.size(); ++start) {
        if (lines.mid(start, block.size()) == block)
            return start;
    }
    return -1;
}

} // namespace

class HelpExamplesTest : public QObject {
    Q_OBJECT

private slots:
    void helpShowsWhatTheRunGives_data() {
        QTest::addColumn<int>("index");
        const auto &examples = workedExamples();
        // Rows carry only an index into workedExamples(); the row tag reads, for example,
        // "Russian: sentences".
        for (int index = 0; index < int(examples.size()); ++index) {
            const WorkedExample &example = examples[std::size_t(index)];
            const char *language =
                example.language == InterfaceLanguage::Russian ? "Russian" : "English";
            QTest::addRow("%s: %s", language, example.name) << index;
        }
    }

    void helpShowsWhatTheRunGives() {
        QFETCH(int, index);
        const WorkedExample &example = workedExamples()[std::size_t(index)];
        // Splitting on '\n' keeps empty lines, so blank lines in the help stay in place between
        // blocks.
        const QStringList help = helpText(example.language).split(QLatin1Char('\n'));

        // Only the first place where the lines above the result occur is checked.
        const qsizetype above = findBlock(help, example.shownAbove);
        QVERIFY2(above >= 0, "the inputs of the example are not in the help as written");

        const QStringList result = indented(example.run());
        const qsizetype resultStart = above + example.shownAbove.size();
        // If the help ends too early, mid() returns fewer lines and the comparison fails.
        QCOMPARE(help.mid(resultStart, result.size()), result);
        // The help shows the whole result and nothing more.
        const qsizetype after = resultStart + result.size();
        // A further indented line after the result fails the test. For example, 21 indented lines
        // shown for a 20-row result fail here.
        QVERIFY(after == help.size() || !help[after].startsWith(QLatin1String(kIndent)));
    }
};

QTEST_GUILESS_MAIN(HelpExamplesTest)
#include "help_examples_test.moc"
