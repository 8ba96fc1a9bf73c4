/*
 * Runs Insert, Replace and Update over CR LF, LF and mixed texts and compares the joined output
 * exactly, so each case fixes which break every output line carries. The cases include lines the
 * run leaves alone and the last line without a break.
 */
#include "insert_operation.h"
#include "replace_operation.h"
#include "update_operation.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The window's runs keep each line's break: a CR LF text comes back CR LF, also on the lines
// a run leaves alone and after a run has ended early; a last line without a break takes the
// one the text uses.
struct BreakCase {
    const char *name;
    std::function<std::optional<tally::OperationResult>(const tally::LineText &)> run;
    const char *input;
    const char *expected;
};

std::ostream &operator<<(std::ostream &out, const BreakCase &c) {
    return out << c.name;
}

class WindowLineBreaks : public testing::TestWithParam<BreakCase> {};

TEST_P(WindowLineBreaks, comeBackAsTheyWere) {
    const BreakCase &c = GetParam();
    const auto result = c.run(tally::LineText::fromText(c.input));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->lines.text(), c.expected);
}

// One NullRunControl shared by every run in this file, passed by non-const reference.
tally::NullRunControl control;

std::optional<tally::OperationResult> insertEverywhere(const tally::LineText &lines) {
    tally::InsertParams params;
    params.position = "0";
    // Position 0 puts the number at the end of each line. A counter from 1 to 9 is enough for
    // every input here.
    params.counter = {"1", "9"};
    return tally::runInsert(params, lines, control);
}

const BreakCase kBreakCases[] = {
    {"insertEndsEarly",
     [](const tally::LineText &lines) {
         tally::InsertParams params;
         params.position = "0";
         params.counter = {"1", "2"};
         // The counter ends at 2, so only a and b are numbered. c, the empty line and the
         // break-less d still come back with CR LF.
         return tally::runInsert(params, lines, control);
     },
     "a\r\nb\r\nc\r\n\r\nd", "a1\r\nb2\r\nc\r\n\r\nd\r\n"},
    {"lastLineTakesTheCrLfOfTheText", insertEverywhere, "a\r\nb", "a1\r\nb2\r\n"},
    {"lastLineOfAnLfTextKeepsLf", insertEverywhere, "a\nb", "a1\nb2\n"},
    {"lastLineTakesTheBreakBeforeIt", insertEverywhere, "a\r\nb\nc", "a1\r\nb2\nc3\n"},
    {"singleLineGetsLf", insertEverywhere, "a\r", "a\r1\n"},
    {"replaceSkipsLines",
     [](const tally::LineText &lines) {
         tally::ReplaceParams params;
         params.searchText = "x";
         // Each "x" line is replaced by the next number, and the unmatched "y" line keeps its CR
         // LF. The first line gets "1\r\n" and the last line, which ends in LF, gets "2\n".
         return tally::runReplace(params, lines, control);
     },
     "x\r\ny\r\nx\n", "1\r\ny\r\n2\n"},
    {"updateLastLineEndingInALoneCr",
     [](const tally::LineText &lines) {
         tally::UpdateParams params;
         params.replace.from = "7";
         // p1 becomes p7 and p2 becomes p6. The last line's lone CR stays in the line as text, and
         // the CR LF used by the line before is appended after it.
         return tally::runUpdate(params, lines, control);
     },
     "p1\r\np2\r", "p7\r\np6\r\r\n"},
};

// Cases are named by their name field under the Operations prefix.
INSTANTIATE_TEST_SUITE_P(Operations, WindowLineBreaks, testing::ValuesIn(kBreakCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
