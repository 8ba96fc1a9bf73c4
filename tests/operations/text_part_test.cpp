/*
 * Tests running operations on only part of a text. It covers reading "first-last" ranges,
 * runOnPart over line ranges, column blocks, selections and carets, the whole lines a selection
 * touches, and a part read as a stream. Factory helpers wrap Insert, Replace or Update with fixed
 * parameters as a LinesRun over a LineSource and LineSink, and all of them share one
 * NullRunControl. Each RunOnPart case gives the text expected from the whole document and the
 * count of numbers placed. It also checks that the line count matches that of the expected text.
 */
#include "insert_operation.h"
#include "part_run.h"
#include "replace_operation.h"
#include "run_error.h"
#include "update_operation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using tally::ByteSpan;
using tally::PartChoice;
using tally::PartRange;
using tally::TextPart;

struct RangeCase {
    const char *text;
    std::int64_t first;
    // An empty last stands for an open range such as "7-".
    std::optional<std::int64_t> last;
};

class PartRangeText : public testing::TestWithParam<RangeCase> {};

TEST_P(PartRangeText, readsAsARange) {
    const RangeCase &c = GetParam();
    const PartRange range = tally::parsePartRange(c.text, tally::FieldId::Lines);
    EXPECT_EQ(range.first, c.first);
    EXPECT_EQ(range.last, c.last);
}

INSTANTIATE_TEST_SUITE_P(Good, PartRangeText,
                         testing::Values(RangeCase{"3-5", 3, 5}, RangeCase{"1-1", 1, 1},
                                         RangeCase{"7-", 7, std::nullopt},
                                         RangeCase{"2-2147483648", 2, 2147483648}));

class BadPartRange : public testing::TestWithParam<const char *> {};

TEST_P(BadPartRange, isAFieldError) {
    try {
        tally::parsePartRange(GetParam(), tally::FieldId::Columns);
        FAIL() << "accepted";
    } catch (const tally::FieldError &error) {
        // The error names the field it was given, here "columns" for FieldId::Columns.
        EXPECT_EQ(error.field(), "columns");
        EXPECT_EQ(error.problemKind(), tally::FieldProblem::NotRange);
    }
}

INSTANTIATE_TEST_SUITE_P(Bad, BadPartRange,
                         testing::Values("", "5", "-3", "0-3", "5-3", "a-b", "3-x", "3--", " 3-4",
                                         "3-4-5", "99999999999999999999-"));

// Every LinesRun lambda below reaches this one shared control.
tally::NullRunControl control;

using LinesRun = std::function<std::optional<std::int64_t>(tally::LineSource &, tally::LineSink &)>;

// Position "1" puts the number in front of the part's text and "0" behind it, as the lineRange and
// lineRangeToTheEnd cases show.
LinesRun insertAt(const char *position, bool resetAtBreak = false) {
    tally::InsertParams params;
    params.position = position;
    params.resetAtBreak = resetAtBreak;
    return [params](tally::LineSource &in, tally::LineSink &out) {
        return tally::insertLines(params, in, out, control);
    };
}

LinesRun insertFramed(const char *position) {
    tally::InsertParams params;
    params.position = position;
    params.addEnabled = true;
    // The brackets frame each number, so a case shows exactly where it landed, as in "в[1]ишня".
    params.addText = "[<s>]";
    return [params](tally::LineSource &in, tally::LineSink &out) {
        return tally::insertLines(params, in, out, control);
    };
}

LinesRun insertAtCarets() {
    tally::InsertParams params;
    params.position = "5";
    params.afterText = "zz";
    params.resetAtBreak = true;
    params.addEnabled = true;
    params.addText = "#<s> ";
    // In the carets case each number lands at its caret, despite position "5" and afterText "zz",
    // and it comes with the "#<s> " text.
    return [carets = tally::atCarets(params)](tally::LineSource &in, tally::LineSink &out) {
        return tally::insertLines(carets, in, out, control);
    };
}

LinesRun replaceText(const char *search, tally::NumberingMode numbering = {}) {
    tally::ReplaceParams params;
    params.searchText = search;
    params.numbering = numbering;
    return [params](tally::LineSource &in, tally::LineSink &out) {
        return tally::replaceLines(params, in, out, control);
    };
}

// Deletes each number with one character in front of it.
LinesRun deleteNumbers() {
    tally::UpdateParams params;
    params.deleteMode = true;
    params.addText = "1 <s> 0";
    return [params](tally::LineSource &in, tally::LineSink &out) {
        return tally::updateLines(params, in, out, control);
    };
}

// Renumbers every number of a line from 1.
LinesRun renumberInRow() {
    tally::UpdateParams params;
    params.findAny = true;
    params.replace.from = "1";
    params.replace.to = "99";
    params.numbering = tally::NumberingMode::InRow;
    return [params](tally::LineSource &in, tally::LineSink &out) {
        return tally::updateLines(params, in, out, control);
    };
}

PartChoice lines(std::int64_t first, std::optional<std::int64_t> last,
                 std::optional<PartRange> columns = std::nullopt) {
    // A line range with an optional column block, and no selections.
    return {TextPart{{first, last}, columns}, {}, {}};
}

PartChoice selections(const std::string &text, std::vector<ByteSpan> spans) {
    // Selections are given as byte spans of the whole text and turned into pieces.
    return {std::nullopt, tally::piecesOfSelections(text, std::move(spans)), {}};
}

struct PartCase {
    const char *name;
    std::string text;
    PartChoice part;
    LinesRun run;
    std::string expected;
    std::int64_t count;
};

std::ostream &operator<<(std::ostream &out, const PartCase &c) {
    return out << c.name;
}

class RunOnPart : public testing::TestWithParam<PartCase> {};

TEST_P(RunOnPart, changesOnlyThePart) {
    const PartCase &c = GetParam();
    const auto result = tally::runOnPart(c.text, c.part, 0, c.run);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->lines.text(), c.expected);
    EXPECT_EQ(result->count, c.count);
    EXPECT_EQ(result->lines.lineCount(), tally::LineText::fromText(c.expected).lineCount());
}

// Tabs, two-byte Cyrillic letters, CR LF breaks, a short row, an empty row and a last row without
// a break all meet in one table.
const std::string kTable = "id\tname\tqty\r\n"
                           "7\tвишня\t12\r\n"
                           "8\tгруша\r\n"
                           "\r\n"
                           "9\tслива\t3";

INSTANTIATE_TEST_SUITE_P(
    Parts, RunOnPart,
    testing::Values(
        // The counter counts only the part's lines; the last line keeps its missing break.
        PartCase{"lineRange", "a\nb\nc\nd", lines(2, 3), insertAt("1"), "a\n1b\n2c\nd", 2},
        PartCase{"lineRangeToTheEnd", "a\nb\nc", lines(2, std::nullopt), insertAt("0"), "a\nb1\nc2",
                 2},
        PartCase{"linesPastTheText", "a\nb\n", lines(5, 9), insertAt("1"), "a\nb\n", 0},
        PartCase{"resetAtBreakWithinThePart", "x\na\n\nb\nc\n", lines(2, 5), insertAt("1", true),
                 "x\n1a\n\n1b\n2c\n", 3},
        // A block of characters: tabs and Cyrillic letters are one column each, CR LF stays,
        // a short line takes part with what it has, an empty one with nothing.
        PartCase{"blockOfColumns", kTable, lines(2, 5, PartRange{3, 7}), insertAt("0"),
                 "id\tname\tqty\r\n"
                 "7\tвишня1\t12\r\n"
                 "8\tгруша2\r\n"
                 "\r\n"
                 "9\tслива3\t3",
                 3},
        PartCase{"positionCountsFromTheBlock", kTable, lines(2, 3, PartRange{3, 7}),
                 insertFramed("2"),
                 "id\tname\tqty\r\n7\tв[1]ишня\t12\r\n8\tг[2]руша\r\n\r\n9\tслива\t3", 2},
        PartCase{"searchLooksOnlyInTheBlock", "aa|aa|aa\naa|aa\n", lines(1, 2, PartRange{4, 5}),
                 replaceText("a", tally::NumberingMode::InRow), "aa|12|aa\naa|34\n", 4},
        PartCase{"blockPastShortLines", "abc\nab\nabcdef\n", lines(1, 3, PartRange{3, 4}),
                 insertFramed("1"), "ab[1]c\nab\nab[2]cdef\n", 2},
        // Deleting in front of a number stops at the block's left edge.
        PartCase{"deleteKeepsWhatIsLeftOfTheBlock", "ab-1\nab-2x\n", lines(1, 2, PartRange{4, 4}),
                 deleteNumbers(), "ab-\nab-x\n", 2},
        // A "-" at the part's left edge is judged by the character left of it: a joining
        // hyphen stays, a sign goes with its number.
        PartCase{"blockAtAJoiningHyphen", "2024-05-06\n(-3)\n", lines(1, 2, PartRange{5, {}}),
                 renumberInRow(), "2024-1-2\n(-3)\n", 2},
        PartCase{"blockAtASign", "a -5\n", lines(1, 1, PartRange{3, {}}), renumberInRow(), "a 1\n",
                 1},
        PartCase{"selectionAtAJoiningHyphen", "2024-05-06\n", selections("2024-05-06\n", {{4, 10}}),
                 renumberInRow(), "2024-1-2\n", 2},
        // Several selections: the counter runs on from one to the next, in document order,
        // and a selection over several lines takes part line by line.
        PartCase{"severalSelections", "x x x\nx x\nx",
                 selections("x x x\nx x\nx", {{8, 11}, {2, 5}}),
                 replaceText("x", tally::NumberingMode::InRow), "x 1 2\nx 3\n4", 4},
        // A CR LF break is no part of the line a selection over it takes.
        PartCase{"severalSelectionsOverCrLf", "ab\r\ncd\r\nef",
                 selections("ab\r\ncd\r\nef", {{8, 9}, {0, 8}}), insertAt("0"), "ab1\r\ncd2\r\ne3f",
                 3},
        PartCase{"carets", "ab\ncd\n", selections("ab\ncd\n", {{5, 5}, {1, 1}, {3, 3}}),
                 insertAtCarets(), "a#1 b\n#2 cd#3 \n", 3}));

// What a run made, and where it stands, for the window to select afterwards.
struct TouchedCase {
    const char *name;
    std::string text;
    std::size_t start;
    std::size_t end;
    ByteSpan lines;
};

class LinesTouched : public ::testing::TestWithParam<TouchedCase> {};

// The span runs from the touched line's first byte to just past its newline, or to the text's end.
TEST_P(LinesTouched, areWholeLinesByTheirNewlines) {
    const TouchedCase &c = GetParam();
    EXPECT_EQ(tally::linesTouched(c.text, c.start, c.end), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, LinesTouched,
    ::testing::Values(TouchedCase{"caretTakesItsLine", "ab\ncd\nef\n", 4, 4, {3, 6}},
                      TouchedCase{
                          "endJustBehindABreakLeavesTheNextLineOut", "ab\ncd\nef\n", 1, 6, {0, 6}},
                      TouchedCase{"endInsideALineTakesItWhole", "ab\ncd\nef", 1, 7, {0, 8}},
                      TouchedCase{"loneCrEndsNoLine", "a1\rb2\nc3\n", 4, 4, {0, 6}},
                      TouchedCase{"crLfEndsItsLine", "a\r\nb\r\n", 3, 3, {3, 6}},
                      TouchedCase{"caretBehindTheLastBreakTakesNothing", "ab\n", 3, 3, {3, 3}},
                      TouchedCase{"lastLineWithoutABreak", "ab\ncd", 5, 5, {3, 5}}),
    [](const ::testing::TestParamInfo<TouchedCase> &info) { return std::string(info.param.name); });

// A span is kept for each selection, sorted, even where nothing matched. For a line part the span
// covers each new line with its break. For a block it covers the block as it stands after the
// change.
TEST(RunOnPartChanged, coversEachPieceOrTheLines) {
    const std::string text = "a b\nc d\ne\n";
    const auto pieces =
        tally::runOnPart(text, selections(text, {{6, 7}, {0, 1}}), 0, replaceText("a"));
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pieces->lines.text(), "1 b\nc d\ne\n");
    EXPECT_EQ(pieces->changed, (std::vector<ByteSpan>{{0, 1}, {6, 7}}));

    const auto numbered = tally::runOnPart(text, lines(2, 2), 0, insertAt("1"));
    ASSERT_TRUE(numbered);
    EXPECT_EQ(numbered->lines.text(), "a b\n1c d\ne\n");
    EXPECT_EQ(numbered->changed, (std::vector<ByteSpan>{{4, 9}}));

    const auto block = tally::runOnPart(text, lines(1, 2, PartRange{3, 3}), 0, insertFramed("1"));
    ASSERT_TRUE(block);
    EXPECT_EQ(block->lines.text(), "a [1]b\nc [2]d\ne\n");
    EXPECT_EQ(block->changed, (std::vector<ByteSpan>{{2, 6}, {9, 13}}));
}

// A stream read through a part: the lines outside it pass through, and the same part of the
// same text comes out as from the window's held text.
TEST(LinePartStream, matchesTheHeldTextRun) {
    const std::string text = "1 a\r\n2 b\n3 c\n4 d\n5 e\n";
    const TextPart part{{2, 4}, PartRange{3, 3}};
    tally::LineText input = tally::LineText::fromText(text);
    tally::LineTextSource whole(input);
    tally::LineText streamed;
    tally::LineCollector sink(streamed);
    // The source gets the sink as well, so the lines outside the part can be written through to it
    // while the part's lines go to the run.
    tally::LinePartSource source(whole, sink, part);
    EXPECT_EQ(source.knownLineCount(), 3);
    EXPECT_EQ(insertFramed("1")(source, sink), 3);
    EXPECT_EQ(streamed.lineCount(), 5u);

    const auto held = tally::runOnPart(text, {part, {}, {}}, 0, insertFramed("1"));
    ASSERT_TRUE(held);
    EXPECT_EQ(streamed.text(), held->lines.text());
    EXPECT_EQ(streamed.text(), "1 a\r\n2 [1]b\n3 [2]c\n4 [3]d\n5 e\n");
}

} // namespace
