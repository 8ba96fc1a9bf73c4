/*
 * Runs Insert, Replace and Update through the same checks on how each uses a RunControl: progress
 * reports, stop requests and empty input. Each OperationCase wraps one operation, with parameters
 * that number the "1 2 3" of every line, behind a common Run signature. ScriptedControl records
 * every percentage reported and answers the stop checks by their count. A run that is stopped must
 * return no result, and an empty input must give an empty result with a count of 0.
 */
#include "insert_operation.h"
#include "replace_operation.h"
#include "scripted_control.h"
#include "update_operation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using tally::LineText;
using tally::NumberingMode;
using tally::OperationResult;
using tally::RunControl;

using Run = std::function<std::optional<OperationResult>(const LineText &, RunControl &)>;

// The name labels the gtest case and is what operator<< prints for it.
struct OperationCase {
    const char *name;
    Run run;
};

std::ostream &operator<<(std::ostream &out, const OperationCase &c) {
    return out << c.name;
}

// Each operation numbers the "1 2 3" of every line, all matches in a row where it can.
const OperationCase kOperations[] = {
    {"Insert",
     [](const LineText &input, RunControl &control) {
         tally::InsertParams params;
         params.counter.mode = tally::CounterEndMode::Repeat;
         return tally::runInsert(params, input, control);
     }},
    {"Replace",
     [](const LineText &input, RunControl &control) {
         tally::ReplaceParams params;
         params.searchText = " ";
         params.counter.mode = tally::CounterEndMode::Repeat;
         params.numbering = NumberingMode::InRow;
         return tally::runReplace(params, input, control);
     }},
    {"Update",
     [](const LineText &input, RunControl &control) {
         tally::UpdateParams params;
         params.find = {"1", "3", "1", tally::CounterEndMode::Repeat, "1", "1"};
         params.replace.mode = tally::CounterEndMode::Repeat;
         params.numbering = NumberingMode::InRow;
         return tally::runUpdate(params, input, control);
     }},
};

class OperationRun : public testing::TestWithParam<OperationCase> {};

LineText linesOf(int count) {
    LineText lines;
    for (int i = 0; i < count; ++i)
        lines.appendLine("1 2 3");
    return lines;
}

TEST_P(OperationRun, reportsRoundedProgressBeforeEachLineOnlyOnChange) {
    ScriptedControl control;
    // Line i reports i * 100 / 8, and the halves 12.5, 37.5, 62.5 and 87.5 land on their even
    // neighbours 12, 38, 62 and 88.
    ASSERT_TRUE(GetParam().run(linesOf(8), control));
    EXPECT_EQ(control.reports, (std::vector<int>{0, 12, 25, 38, 50, 62, 75, 88}));

    // From 200 lines on, the last line rounds up to 100.
    ScriptedControl many;
    // With 1000 lines ten lines share each percent, and repeats are not reported, so each value
    // from 0 to 100 appears exactly once.
    ASSERT_TRUE(GetParam().run(linesOf(1000), many));
    std::vector<int> everyPercent;
    for (int percent = 0; percent <= 100; ++percent)
        everyPercent.push_back(percent);
    EXPECT_EQ(many.reports, everyPercent);
}

TEST_P(OperationRun, stopBeforeALineDiscardsTheRun) {
    ScriptedControl control;
    // For Insert the third check comes before the third line. For Replace and Update, which also
    // check before each match, it comes inside the first line. Either way the run yields nothing.
    control.stopFromCheck = 3;
    EXPECT_FALSE(GetParam().run(linesOf(5), control));
}

TEST_P(OperationRun, emptyInputIsNoError) {
    ScriptedControl control;
    const auto result = GetParam().run(LineText(), control);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->lines.lineCount(), 0u);
    EXPECT_EQ(result->count, 0);
}

INSTANTIATE_TEST_SUITE_P(Operations, OperationRun, testing::ValuesIn(kOperations),
                         [](const auto &info) { return std::string(info.param.name); });

// Replace and Update also look at the stop request before each match, so a long line does not
// hold a stop up.
TEST(OperationStop, stopInsideALineDiscardsTheRun) {
    // Indices 1 and 2 of kOperations are Replace and Update, the two that check per match.
    for (int operation : {1, 2}) {
        ScriptedControl control;
        control.stopFromCheck = 3; // the line, its first match, its second match
        EXPECT_FALSE(kOperations[operation].run(linesOf(1), control))
            << kOperations[operation].name;
        // A count of exactly 3 shows that the run made no further check after the first stop
        // answer.
        EXPECT_EQ(control.checks, 3) << kOperations[operation].name;
    }
}

} // namespace
