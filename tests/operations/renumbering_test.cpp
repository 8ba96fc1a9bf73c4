/*
 * Fixes the results of Update that finds any number, of counters restarted by a heading text, and
 * of blank-filled "d" zeros formats across Insert, Replace, Update and generation. Each is a
 * parameterized run compared on its lines and count. The helpers anyNumber, update and insert
 * build runs from default params changed by a lambda. anyNumber fills the find fields with "bad",
 * which the run refuses as fields, so these cases also show that finding any number leaves them
 * unread. The last test drives runUpdateNoting with a FoundNumbers limit of 5 and surveyNumbers,
 * checking the numbers noted and the first irregular line reported.
 */
#include "generation_run.h"
#include "insert_operation.h"
#include "number_survey.h"
#include "replace_operation.h"
#include "run_error.h"
#include "update_operation.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Shared by every run in this file.
tally::NullRunControl control;

struct RunCase {
    const char *name;
    std::function<std::optional<tally::OperationResult>(const tally::LineText &)> run;
    const char *input;
    const char *expected;
    std::int64_t count;
};

std::ostream &operator<<(std::ostream &out, const RunCase &c) {
    return out << c.name;
}

class Renumbering : public testing::TestWithParam<RunCase> {};

TEST_P(Renumbering, givesTheExpectedLines) {
    const RunCase &c = GetParam();
    const auto result = c.run(tally::LineText::fromText(c.input));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->lines.text(), c.expected);
    EXPECT_EQ(result->count, c.count);
}

// An Update that finds any number and renumbers from 1 to 99, changed by `adjust`.
auto anyNumber(std::function<void(tally::UpdateParams &)> adjust = {}) {
    return [adjust](const tally::LineText &lines) {
        tally::UpdateParams params;
        params.findAny = true;
        // Bad texts in every read field of the find counter. A read of any of them would end the
        // case with a FieldError.
        params.find = {"bad", "bad", "bad", tally::CounterEndMode::NoRepeat, "bad", "bad"};
        // Renumbers from 1 up to 99.
        params.replace = {"1", "99"};
        // adjust may be empty. The default {} is skipped, so anyNumber() runs unchanged.
        if (adjust)
            adjust(params);
        return tally::runUpdate(params, lines, control);
    };
}

auto update(std::function<void(tally::UpdateParams &)> adjust) {
    return [adjust](const tally::LineText &lines) {
        tally::UpdateParams params;
        // Starts from default UpdateParams, which find and replace with their default counters.
        adjust(params);
        return tally::runUpdate(params, lines, control);
    };
}

auto insert(std::function<void(tally::InsertParams &)> adjust) {
    return [adjust](const tally::LineText &lines) {
        tally::InsertParams params;
        // Position 0 puts the number at the end of each line. adjust may set another position.
        params.position = "0";
        adjust(params);
        return tally::runInsert(params, lines, control);
    };
}

// clang-format off
const RunCase kAnyNumberCases[] = {
    {"editedList", anyNumber(), "1. a\n2. b\n3. new\n3. c\n4. d\n",
     "1. a\n2. b\n3. new\n4. c\n5. d\n", 5},
    {"behindAfterText", anyNumber([](auto &p) { p.afterText = "item "; }),
     "item 7\nitem 3\nitem 9\n", "item 1\nitem 2\nitem 3\n", 3},
    {"afterTextHoldingDigits", anyNumber([](auto &p) { p.afterText = "v2 "; }),
     "v2 7\nv2 x 8\nno\n", "v2 1\nv2 x 2\nno\n", 2},
    {"lineWithoutNumberKeepsCounter", anyNumber(), "a\nb7\n\nc9\n", "a\nb1\n\nc2\n", 2},
    {"searchPosition", anyNumber([](auto &p) { p.position = "4"; }), "12 34\n1234\n12\n",
     "12 1\n1232\n12\n", 2},
    {"skip", anyNumber([](auto &p) { p.skip = "1"; }), "F3/17.jpg\nF9/4.jpg\nF1.jpg\n",
     "F3/1.jpg\nF9/2.jpg\nF1.jpg\n", 2},
    {"patternMark", anyNumber([](auto &p) { p.afterText = "(<c!>)"; }),
     "v2 a(10)b5\n(x)b(3)\n(4\n", "v2 a(1)b5\n(x)b(2)\n(4\n", 2},
    {"patternMarkWithNothingBefore", anyNumber([](auto &p) { p.afterText = "<c!>."; }),
     "7 and 12. x\n", "7 and 1. x\n", 1},
    {"inColumn", anyNumber([](auto &p) { p.numbering = tally::NumberingMode::InColumn; }),
     "7 7 7\n2 x 9\n", "1 1 1\n2 x 2\n", 5},
    {"inRow", anyNumber([](auto &p) { p.numbering = tally::NumberingMode::InRow; }),
     "1-2-3\n4-5-6\n3 3 9\n", "1-2-3\n4-5-6\n7 8 9\n", 9},
    {"inRowFromTen", anyNumber([](auto &p) {
         p.numbering = tally::NumberingMode::InRow;
         // The third value acts as the step: the seven numbers come out 10, 20, and so on up to
         // 70.
         p.replace = {"10", "70", "10"};
     }), "1-2-3\n4-5-6\n7\n", "10-20-30\n40-50-60\n70\n", 7},
    {"minusApartFromWordIsPartOfNumber", anyNumber(), "x = -3\n(-12)\n-4\nitem-3\nпункт-8\n",
     "x = 1\n(2)\n3\nitem-4\nпункт-5\n", 5},
    {"replaceNegativeValues", anyNumber([](auto &p) { p.replace = {"-1", "-9"}; }),
     "a -5\nb 2\n", "a -1\nb -2\n", 2},
    {"deleteMode", anyNumber([](auto &p) {
         p.deleteMode = true;
         p.addText = "1 <s> 1";
         // With delete mode, the add text "1 <s> 1" removes the number and one character on each
         // side. "x[12]y" becomes "xy", and "[-5]z" becomes "z", the minus being part of the
         // number.
         p.replace = {"20", "1"};
     }), "x[12]y\n[-5]z\n", "xy\nz\n", 2},
    {"addText", anyNumber([](auto &p) {
         p.addEnabled = true;
         // The add text wraps the new number, so 42 becomes "(1)".
         p.addText = "(<s>)";
     }), "t 42 t\n", "t (1) t\n", 1},
    {"replaceCounterEnds", anyNumber([](auto &p) { p.replace = {"1", "2"}; }), "5\n5\n5\n",
     "1\n2\n5\n", 2},
    {"blankFilledReplace", anyNumber([](auto &p) { p.replace.zeros = "3d"; }), "8.\n9.\n",
     "  1.\n  2.\n", 2},
};

const RunCase kRestartCases[] = {
    {"insertOutline", insert([](auto &p) {
         p.position = "1";
         p.restartAt = "#";
         p.addEnabled = true;
         // Position 1 puts the number at line start, framed as "1. ". Heading lines starting with
         // "#" get no number and restart the counter, so z gets 1 again.
         p.addText = "<s>. ";
     }), "# A\nx\ny\n# B\nz\n", "# A\n1. x\n2. y\n# B\n1. z\n", 3},
    {"insertWithResetAtBreak", insert([](auto &p) {
         p.restartAt = "#";
         // Reset at break makes the empty line restart the counter too: x1, y2, blank, z1, then w1
         // after the heading.
         p.resetAtBreak = true;
     }), "x\ny\n\nz\n# B\nw\n", "x1\ny2\n\nz1\n# B\nw1\n", 4},
    {"insertEndClosesOnlyItsSection", insert([](auto &p) {
         p.restartAt = "#";
         // The end at 2 stops numbering only within its section: z gets nothing, and w, after the
         // next heading, starts again at 1.
         p.counter.to = "2";
     }), "x\ny\nz\n# B\nw\n", "x1\ny2\nz\n# B\nw1\n", 3},
    {"insertRestartsLegsAndCountdown", insert([](auto &p) {
         p.restartAt = "==";
         // After the "==" line, f, g and h come out 1, 1, 2, the same as a, b and c.
         p.counter = {"1", "2", "1", tally::CounterEndMode::Inversion, "1", "2"};
     }), "a\nb\nc\nd\ne\n==\nf\ng\nh\n", "a1\nb1\nc2\nd2\ne1\n==\nf1\ng1\nh2\n", 8},
    {"insertWithoutRestartText", insert([](auto &p) { p.restartAt = "#"; }), "a\nb\n",
     "a1\nb2\n", 2},
    {"updateHeadingKeepsItsNumber", update([](auto &p) {
         p.restartAt = "#";
         // The heading's own number is kept. The list lines are renumbered from 10 in each
         // section.
         p.replace = {"10", "99"};
     }), "# 1\n1. a\n2. b\n# 2\n1. c\n", "# 1\n10. a\n11. b\n# 2\n10. c\n", 3},
    {"updateAnyNumberOutline", anyNumber([](auto &p) { p.restartAt = "##"; }),
     "## 1\n4 a\n9 b\n## 2\n3 c\n", "## 1\n1 a\n2 b\n## 2\n1 c\n", 3},
    {"updateEndClosesOnlyItsSection", anyNumber([](auto &p) {
         p.restartAt = "#";
         // The counter ends after one number per section: 5 becomes 1, 6 is kept, and 7 becomes 1
         // again after the next heading.
         p.replace = {"1", "1"};
     }), "#\n5\n6\n#\n7\n", "#\n1\n6\n#\n1\n", 2},
    {"updateInRowRestarts", anyNumber([](auto &p) {
         p.restartAt = "--";
         // InRow numbering restarts too: both rows come out "1 2".
         p.numbering = tally::NumberingMode::InRow;
     }), "4 4\n--\n5 5\n", "1 2\n--\n1 2\n", 4},
};

const RunCase kBlankFilledCases[] = {
    {"insert", insert([](auto &p) {
         // "3d" pads to width three with blanks, so 8 becomes "  8" and 10 becomes " 10".
         p.counter = {"8", "10", "1", tally::CounterEndMode::NoRepeat, "3d"};
         p.position = "1";
     }), "a\nb\nc\n", "  8a\n  9b\n 10c\n", 3},
    {"insertNegative", insert([](auto &p) {
         // The width includes the minus sign. With step 9 toward -20, the values are -1, -10 and
         // -19, padded to "  -1", " -10" and " -19".
         p.counter = {"-1", "-20", "9", tally::CounterEndMode::NoRepeat, "4d"};
     }), "a\nb\nc\n", "a  -1\nb -10\nc -19\n", 3},
    {"replace", [](const tally::LineText &lines) {
         tally::ReplaceParams params;
         params.searchText = "#";
         // Each "#" is replaced by the next number padded to width two: " 9", then "10".
         params.counter = {"9", "11", "1", tally::CounterEndMode::NoRepeat, "2d"};
         return tally::runReplace(params, lines, control);
     }, "#\n#\n", " 9\n10\n", 2},
    {"updateReplace", update([](auto &p) {
         p.find = {"1", "3"};
         // Find looks for 1 and 2. The replacements 9 and 10 are padded to width five behind "p".
         p.replace = {"9", "11", "1", tally::CounterEndMode::NoRepeat, "5d"};
     }), "p1\np2\n", "p    9\np   10\n", 2},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(AnyNumber, Renumbering, testing::ValuesIn(kAnyNumberCases),
                         testing::PrintToStringParamName());
// PrintToStringParamName uses the operator<< above, so each case is named by its name field.
INSTANTIATE_TEST_SUITE_P(Restart, Renumbering, testing::ValuesIn(kRestartCases),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(BlankFilled, Renumbering, testing::ValuesIn(kBlankFilledCases),
                         testing::PrintToStringParamName());

// Generation follows the same rule. The tag's "3d" pads as printf's %3d would, giving "  8", "  9"
// and " 10" across three lines.
TEST(BlankFilledTag, fillsWithBlanksLikePrintf) {
    tally::GenerationParams params;
    params.templateText = "[<c:8|10,1[-,1,1,3d]>]";
    params.lineCount = "3";
    const auto lines = tally::runGeneration(params, control);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->text(), "[  8]\n[  9]\n[ 10]\n");
}

// The Find counter's numbers are searched for: a blank-filled one would not find "1".
TEST(BlankFilledFind, isRefused) {
    tally::UpdateParams params;
    params.find.zeros = "3d";
    // The pre-run check refuses a blank-filled find zeros before any run.
    EXPECT_FALSE(tally::updateFieldsValid(params));
    try {
        // The run itself refuses the same field, naming "find zeros".
        tally::runUpdate(params, tally::LineText::fromText("1\n"), control);
        ADD_FAILURE() << "ran";
    } catch (const tally::FieldError &error) {
        EXPECT_EQ(error.field(), "find zeros");
    }
    // With findAny, the find counter is not used, so the same params pass the check.
    params.findAny = true;
    EXPECT_TRUE(tally::updateFieldsValid(params));
}

struct SurveyCase {
    // The input text, parsed into lines for the run.
    std::string input;
    // The noted numbers' texts, in line order.
    std::vector<std::string> found;
    tally::NumberSurvey::Irregularity irregularity;
    // The line number the survey reports, or 0 when none is irregular.
    std::int64_t lineNumber;
};

class FoundNumbersSurvey : public testing::TestWithParam<SurveyCase> {};

// The numbers noted are those the run replaced, so what the preview says is what a run does.
TEST_P(FoundNumbersSurvey, namesTheFirstIrregularLine) {
    const SurveyCase &c = GetParam();
    tally::UpdateParams params;
    params.findAny = true;
    params.replace = {"1", "99"};
    tally::FoundNumbers found;
    // The limit caps how many numbers are noted: the seven-line list yields only the first five.
    found.limit = 5;
    // runUpdateNoting records the numbers it replaces into found while the run goes on.
    ASSERT_TRUE(tally::runUpdateNoting(params, tally::LineText::fromText(c.input), control, found));
    std::vector<std::string> texts;
    for (const auto &entry : found.entries)
        texts.push_back(entry.text);
    EXPECT_EQ(texts, c.found);
    // surveyNumbers judges only the noted entries, never the lines themselves.
    const tally::NumberSurvey survey = tally::surveyNumbers(found);
    EXPECT_EQ(survey.irregularity, c.irregularity);
    EXPECT_EQ(survey.lineNumber, c.lineNumber);
}

using Irregularity = tally::NumberSurvey::Irregularity;

INSTANTIATE_TEST_SUITE_P(
    Lists, FoundNumbersSurvey,
    testing::Values(
        SurveyCase{
            "1. a\n2. b\n3. new\n3. c\n4. d\n", {"1", "2", "3", "3", "4"}, Irregularity::Repeat, 4},
        SurveyCase{"1\n2\n3\n4\n5\n6\n7\n", {"1", "2", "3", "4", "5"}, Irregularity::None, 0},
        SurveyCase{"10\n20\n\n40\n", {"10", "20", "40"}, Irregularity::Gap, 4},
        SurveyCase{"10\n20\n25\n", {"10", "20", "25"}, Irregularity::UnevenStep, 3},
        SurveyCase{"x\n3\n2\n", {"3", "2"}, Irregularity::StepBack, 3},
        SurveyCase{"-2\n-1\n0\n", {"-2", "-1", "0"}, Irregularity::None, 0},
        SurveyCase{"99999999999\n1\n", {"99999999999", "1"}, Irregularity::None, 0},
        SurveyCase{"none\n", {}, Irregularity::None, 0},
        SurveyCase{"1\n" + std::string(30, '7') + "\n",
                   {"1", std::string(24, '7') + "…"},
                   Irregularity::None,
                   0}));

} // namespace
