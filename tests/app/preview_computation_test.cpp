// The preview's lines are the run's lines: the same engine and operation functions on a bounded
// input, compared here with whole runs; its bounds, its cancelling and its field errors.

#include "preview_computation.h"
#include "preview_rendering.h"

#include "run_control.h"

#include <QTest>

#include <atomic>
#include <string>

using namespace tally::app;

// PreviewParams and std::string are registered so they can be QTest data columns.
Q_DECLARE_METATYPE(PreviewParams)
Q_DECLARE_METATYPE(std::string)

namespace {

using namespace std::string_literals;

// A cancel flag that stays false, so computePreview always runs to its end in the tests that pass
// it.
const std::atomic<bool> kNotCancelled{false};

// The line count is kept as text, so a value such as "many" reaches the field check and fails
// there instead of in the test.
tally::GenerationParams generation(const std::string &templateText, const std::string &count) {
    tally::GenerationParams params;
    params.templateText = templateText;
    params.lineCount = count;
    return params;
}

// Copies at most count lines in order, checking the size before each copy. For example, a 3-line
// text with count 5 gives all 3 lines, and a count of 0 gives none.
std::vector<std::string> firstLines(const tally::LineText &text, std::size_t count) {
    std::vector<std::string> lines;
    for (std::string_view line : text.lines()) {
        if (lines.size() == count)
            break;
        lines.emplace_back(line);
    }
    return lines;
}

// The whole run of the same fields on the same lines.
tally::LineText runWhole(const PreviewParams &params, const tally::LineText &input) {
    // Each run needs a RunControl, and the null one is passed here.
    tally::NullRunControl control;
    // The insert and replace alternatives are tested first. Anything else goes to std::get for
    // UpdateParams, which throws std::bad_variant_access on another alternative, so callers pass
    // only insert, replace or update parameters.
    if (const auto *p = std::get_if<tally::InsertParams>(&params))
        return tally::runInsert(*p, input, control)->lines;
    if (const auto *p = std::get_if<tally::ReplaceParams>(&params))
        return tally::runReplace(*p, input, control)->lines;
    return tally::runUpdate(std::get<tally::UpdateParams>(params), input, control)->lines;
}

// Fills %1 with 1 to count and ends each line with "\n"; ("l%1", 3) gives "l1\nl2\nl3\n".
std::string numberedLines(const char *pattern, int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += QString::fromLatin1(pattern).arg(i).toStdString() + "\n";
    return text;
}

} // namespace

class PreviewComputationTest : public QObject {
    Q_OBJECT

private slots:
    // The rows mix templates from the help with counts both above and below the number of lines
    // the tags make. Only the test below decides what is expected, by running each template whole.
    void generatedLinesAreTheRunsFirstLines_data() {
        QTest::addColumn<std::string>("templateText");
        QTest::addColumn<std::string>("count");
        QTest::newRow("the help's stop")
            << std::string("pic<c:1|5,1[-,1,1,3]>.jpg") << std::string("20");
        QTest::newRow("turning back") << std::string("<c:1|5,1[*,1,1,1]>") << std::string("12");
        QTest::newRow("start line and repeat")
            << std::string("N<c:1|10,2[*,3,2,2]>") << std::string("30");
        QTest::newRow("list and counter")
            << std::string("<c:add(a,b,c)[+,1]>-<c:1|2,1[+,1,1,1]>") << std::string("9");
        QTest::newRow("empty lines dropped until the start line")
            << std::string("<c:1|100,1[-,40,1,1]>") << std::string("60");
        QTest::newRow("formats") << std::string("v<c:254|256,1[-,1,1,4x]> <c:1|4,1[-,1,1,r]>")
                                 << std::string("10");
        QTest::newRow("no tag") << std::string("plain") << std::string("10");
        QTest::newRow("count below the lines")
            << std::string("<c:1|9,1[+,1,1,1]>") << std::string("3");
        QTest::newRow("example 10 of the help")
            << std::string("www<c:1|3,1[+,1,1,1]>/files<c:40|2,2[-,1,1,1]>/<c:1|21,1[-,1,2,1]>.jpg")
            << std::string("100");
    }
    // The whole run is the reference. The preview must show its first kPreviewGeneratedLines lines
    // and report its exact line count. The braced argument is the parameters, an empty editor
    // text, and true for "this is the whole input".
    void generatedLinesAreTheRunsFirstLines() {
        QFETCH(std::string, templateText);
        QFETCH(std::string, count);
        const tally::GenerationParams params = generation(templateText, count);
        tally::NullRunControl control;
        const tally::LineText whole = *tally::runGeneration(params, control);

        const PreviewResult preview = computePreview({params, {}, true}, kNotCancelled);
        QCOMPARE(int(preview.kind), int(PreviewResult::Kind::Generated));
        QCOMPARE(preview.lines, firstLines(whole, kPreviewGeneratedLines));
        QVERIFY(preview.lineCountExact);
        QCOMPARE(preview.lineCount, std::int64_t(whole.lineCount()));
    }

    // Too many lines to count in the budget, and lines that may come out empty (and be
    // dropped): the first lines still come from the run, and the count is a bound that the
    // run reaches.
    void aLongRunGivesItsFirstLinesAndABound() {
        // With 2000000000 lines requested, the preview reports a bound that is not exact, at least
        // the lines it shows and below the request. A run of only 12 requested lines must begin
        // the same way as the preview.
        const auto params = generation("<c:add(pic,,jpg)[+,1]>", "2000000000");
        const PreviewResult preview = computePreview({params, {}, true}, kNotCancelled);
        QCOMPARE(int(preview.kind), int(PreviewResult::Kind::Generated));
        QVERIFY(!preview.lineCountExact);
        QVERIFY(preview.lineCount >= std::int64_t(kPreviewGeneratedLines));
        QVERIFY(preview.lineCount < 2000000000);
        tally::NullRunControl control;
        const tally::LineText head =
            *tally::runGeneration(generation(params.templateText, "12"), control);
        QCOMPARE(preview.lines, firstLines(head, kPreviewGeneratedLines));
    }

    // Where the tags tell how many lines a long run makes, the preview says exactly that
    // many, at once, beside the run's first lines.
    void aLongRunOfACertainCountGivesItExactly_data() {
        // The lines column is the count the preview must report when 20000000 lines are requested
        // with each template.
        QTest::addColumn<std::string>("templateText");
        QTest::addColumn<qint64>("lines");
        QTest::newRow("fixed count")
            << std::string("pic<c:1|2000000000,1[+,1,1,8]>.jpg") << qint64(20000000);
        QTest::newRow("a counter that stops")
            << std::string("n<c:1|3000000,1[-,1,2,1]>") << qint64(6000000);
        QTest::newRow("a late start") << std::string("<c:1|9,1[*,5,1,1]>") << qint64(19999996);
    }
    // The third argument gives a time budget of zero, yet the count must still come back exact,
    // and the shown lines must match the start of a 20-line run. The English summary embeds the
    // same count.
    void aLongRunOfACertainCountGivesItExactly() {
        QFETCH(std::string, templateText);
        QFETCH(qint64, lines);
        const auto params = generation(templateText, "20000000");
        const PreviewResult preview =
            computePreview({params, {}, true}, kNotCancelled, std::chrono::milliseconds(0));
        QCOMPARE(int(preview.kind), int(PreviewResult::Kind::Generated));
        QVERIFY(preview.lineCountExact);
        QCOMPARE(preview.lineCount, lines);
        tally::NullRunControl control;
        const tally::LineText head = *tally::runGeneration(generation(templateText, "20"), control);
        QCOMPARE(preview.lines, firstLines(head, kPreviewGeneratedLines));
        QCOMPARE(previewSummary(Operation::Generate, preview, InterfaceLanguage::English),
                 QString("Lines in all: %1").arg(lines));
    }

    // The rows give only parameters and input. The expected changes are worked out in the test
    // itself from a whole run.
    void changedLinesAreTheRunsLines_data() {
        QTest::addColumn<PreviewParams>("params");
        QTest::addColumn<std::string>("input");

        tally::InsertParams folders;
        folders.position = "11"s;
        folders.addEnabled = true;
        folders.addText = "/<s>Folder"s;
        // Two identical paths with add text enabled at position 11 are taken from the help.
        QTest::newRow("help: insert with add text")
            << PreviewParams(folders)
            << std::string("C:/Windows/System32/\nC:/Windows/System32/\n");

        tally::ReplaceParams inRow;
        inRow.searchText = "ab"s;
        inRow.counter.to = "3"s;
        inRow.counter.mode = tally::CounterEndMode::Repeat;
        inRow.numbering = tally::NumberingMode::InRow;
        QTest::newRow("help: replace in row")
            << PreviewParams(inRow) << std::string("ab.ab.1\nab.ab.5\n");

        tally::UpdateParams renumber;
        renumber.find.to = "5"s;
        renumber.skip = "1"s;
        renumber.replace = {"9", "5", "1", tally::CounterEndMode::NoRepeat, "2", "1"};
        QTest::newRow("help: update the second number")
            << PreviewParams(renumber)
            << std::string("d:/Pics/Folder1/1.jpg\nd:/Pics/Folder2/2.jpg\n");

        tally::UpdateParams remove;
        remove.deleteMode = true;
        remove.addText = "1 <s> 1"s;
        QTest::newRow("help: delete the numbering")
            << PreviewParams(remove) << std::string("x[1]y\nx[2]y\n");

        // Eight of the eleven lines contain "hit", spread out, so the list the preview keeps stops
        // at kPreviewChangedLines when that is smaller.
        tally::ReplaceParams sparse;
        sparse.searchText = "hit"s;
        QTest::newRow("changes far apart, more than shown")
            << PreviewParams(sparse)
            << std::string("a\nhit\nb\nc\nhit hit\nhit\nd\nhit\nhit\nhit\nhit\n");

        // CRLF breaks, an empty line and a last line without a break check that line splitting
        // agrees with the run.
        tally::InsertParams crlf;
        crlf.position = "0"s;
        crlf.counter.zeros = "3x"s;
        QTest::newRow("line breaks and a hexadecimal counter")
            << PreviewParams(crlf) << std::string("a\r\nb\r\n\r\nc");

        // Position 3 in "Привет" lies after "При"; a byte offset would split a Cyrillic letter.
        tally::InsertParams cyrillic;
        cyrillic.position = "3"s;
        QTest::newRow("positions count characters")
            << PreviewParams(cyrillic) << std::string("Привет\nмир\n");

        tally::UpdateParams anyNumber;
        anyNumber.findAny = true;
        anyNumber.replace = {"1"s, "99"s};
        anyNumber.restartAt = "#"s;
        anyNumber.numbering = tally::NumberingMode::InRow;
        QTest::newRow("any number, restarting at headings")
            << PreviewParams(anyNumber) << std::string("# 1\n4-5 a\n-9 b\n# 2\nitem-3 c\n");

        tally::InsertParams outline;
        outline.restartAt = "#"s;
        outline.counter.zeros = "3d"s;
        QTest::newRow("outline with blank-filled numbers")
            << PreviewParams(outline) << std::string("# A\nx\ny\n# B\nz\n");

        // With the same parameters, an input with no match and an empty editor both give an empty
        // change list.
        tally::ReplaceParams nothing;
        nothing.searchText = "absent"s;
        QTest::newRow("no line changes") << PreviewParams(nothing) << std::string("a\nb\n");
        QTest::newRow("empty editor") << PreviewParams(nothing) << std::string();
    }
    // The expected list compares line i of the input with line i of the whole run, records the
    // number 1-based, and stops at kPreviewChangedLines. Indexing after[i] relies on the run
    // keeping the line count. scannedLines must equal the input's line count because the whole
    // text is passed.
    void changedLinesAreTheRunsLines() {
        QFETCH(PreviewParams, params);
        QFETCH(std::string, input);
        const tally::LineText lines = tally::LineText::fromText(input);
        const std::vector<std::string_view> before = lines.lines();
        const tally::LineText whole = runWhole(params, lines);
        const std::vector<std::string_view> after = whole.lines();

        std::vector<LineChange> expected;
        for (std::size_t i = 0; i < before.size() && expected.size() < kPreviewChangedLines; ++i) {
            if (before[i] != after[i])
                expected.push_back({i + 1, std::string(before[i]), std::string(after[i])});
        }
        const PreviewResult preview = computePreview({params, input, true}, kNotCancelled);
        QCOMPARE(int(preview.kind), int(PreviewResult::Kind::Changes));
        QCOMPARE(preview.changes.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(preview.changes[i].lineNumber, expected[i].lineNumber);
            QCOMPARE(preview.changes[i].before, expected[i].before);
            QCOMPARE(preview.changes[i].after, expected[i].after);
        }
        QCOMPARE(preview.scannedLines, before.size());
    }

    // With any number the preview names what the run found, in the order the run found it.
    void anyNumberNotesTheNumbersFound() {
        tally::UpdateParams params;
        params.findAny = true;
        params.replace = {"1", "99"};
        const PreviewResult preview =
            computePreview({params, "1. a\n2. b\n3. new\n3. c\n4. d\n", true}, kNotCancelled);
        QVERIFY(preview.foundAnyNumber);
        QCOMPARE(preview.foundNumbers, (std::vector<std::string>{"1", "2", "3", "3", "4"}));
        QCOMPARE(int(preview.survey.irregularity), int(tally::NumberSurvey::Irregularity::Repeat));
        QCOMPARE(preview.survey.lineNumber, 4);
        QCOMPARE(previewSummary(Operation::Update, preview, InterfaceLanguage::English),
                 QStringLiteral("Found 1, 2, 3, 3, 4: a repeat at line 4"));
        // With findAny off, foundAnyNumber stays false even on a line that holds a number.
        params.findAny = false;
        QVERIFY(!computePreview({params, "1\n", true}, kNotCancelled).foundAnyNumber);
    }

    // The window hands over only the editor's first lines: a change past them is not looked
    // for, and the preview says how far it looked.
    void aChangePastTheScannedLinesIsNotLookedFor() {
        // The head holds exactly kPreviewScannedLines lines and no "hit". Passing false says more
        // text follows, so the preview must report that it did not scan the whole text, while
        // counting every line it was given.
        tally::ReplaceParams params;
        params.searchText = "hit"s;
        const std::string head = numberedLines("line %1", int(kPreviewScannedLines));
        const PreviewResult preview = computePreview({params, head, false}, kNotCancelled);
        QVERIFY(preview.changes.empty());
        QVERIFY(!preview.scannedWholeText);
        QCOMPARE(preview.scannedLines, kPreviewScannedLines);
    }

    // The flag is already set before the call, so both a generation and an insert return
    // Kind::Cancelled instead of partial lines.
    void aCancelledPreviewGivesNothing() {
        const std::atomic<bool> cancelled{true};
        const PreviewResult generated =
            computePreview({generation("<c:1|100,1[-,1,1,1]>", "100"), {}, true}, cancelled);
        QCOMPARE(int(generated.kind), int(PreviewResult::Kind::Cancelled));
        tally::InsertParams insert;
        const PreviewResult inserted =
            computePreview({insert, numberedLines("l%1", 100), true}, cancelled);
        QCOMPARE(int(inserted.kind), int(PreviewResult::Kind::Cancelled));
    }

    // A bad field shows as the run would report it, with the tag's place for a tag field.
    void aBadFieldIsTheRunsError_data() {
        // tagNumber 0 means the failure must carry no tag. Otherwise begin and end are 0-based
        // character offsets, with end exclusive. In the first row, "a" plus the 18-character first
        // tag plus "b" fill offsets 0-19, so the 17-character second tag covers 20 to 37. In the
        // second row the unclosed tag starts at 1 and runs 18 characters, to 19.
        QTest::addColumn<PreviewParams>("params");
        QTest::addColumn<std::string>("input");
        QTest::addColumn<std::string>("field");
        QTest::addColumn<int>("problem");
        QTest::addColumn<std::string>("lookedFor");
        QTest::addColumn<int>("tagNumber");
        QTest::addColumn<int>("tagBegin");
        QTest::addColumn<int>("tagEnd");

        QTest::newRow("step left out")
            << PreviewParams(generation("a<c:1|5,1[-,1,1,1]>b<c:1|10[-,1,1,1]>", "20"))
            << std::string() << std::string("step") << int(tally::FieldProblem::Missing)
            << std::string(",") << 2 << 20 << 37;
        QTest::newRow("no end tag")
            << PreviewParams(generation("x<c:1|10,1[-,1,1,1]", "20")) << std::string()
            << std::string("end tag") << int(tally::FieldProblem::Missing) << std::string(">") << 1
            << 1 << 19;
        QTest::newRow("line count")
            << PreviewParams(generation("<c:1|10,1[-,1,1,1]>", "many")) << std::string()
            << std::string("line count") << int(tally::FieldProblem::NotWholeNumber)
            << std::string() << 0 << 0 << 0;
        tally::InsertParams insert;
        insert.counter.to = "twenty"s;
        QTest::newRow("insert to")
            << PreviewParams(insert) << std::string("a\nb\n") << std::string("to")
            << int(tally::FieldProblem::NotWholeNumber) << std::string() << 0 << 0 << 0;
    }
    // The preview must fail with the same field, problem and looked-for text a run reports, and a
    // tag must be present exactly when tagNumber is positive.
    void aBadFieldIsTheRunsError() {
        QFETCH(PreviewParams, params);
        QFETCH(std::string, input);
        QFETCH(std::string, field);
        QFETCH(int, problem);
        QFETCH(std::string, lookedFor);
        QFETCH(int, tagNumber);
        QFETCH(int, tagBegin);
        QFETCH(int, tagEnd);
        const PreviewResult preview = computePreview({params, input, true}, kNotCancelled);
        QCOMPARE(int(preview.kind), int(PreviewResult::Kind::Failed));
        const RunFailure &failure = preview.failure;
        QCOMPARE(std::string(tally::fieldName(failure.field)), field);
        QCOMPARE(int(failure.problem), problem);
        QCOMPARE(failure.lookedFor, lookedFor);
        QCOMPARE(failure.tag.has_value(), tagNumber > 0);
        if (failure.tag) {
            QCOMPARE(int(failure.tag->number), tagNumber);
            QCOMPARE(int(failure.tag->begin), tagBegin);
            QCOMPARE(int(failure.tag->end), tagEnd);
        }
    }
};

// QTEST_APPLESS_MAIN creates no application object; the preview is computed and summarised without
// widgets.
QTEST_APPLESS_MAIN(PreviewComputationTest)
#include "preview_computation_test.moc"
