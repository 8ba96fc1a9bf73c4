/*
 * Tests runGeneration through a scripted RunControl that records each progress percentage and can
 * ask for a stop. A run that completes gives a result that converts to true and holds the
 * generated text. A stop gives a result that converts to false, and nothing partial survives. A
 * bad field throws FieldError naming that field, and text over the byte limit throws
 * ResultTooLargeError. The failure cases check that a field is read only on the first line that
 * needs it, after that line's progress report.
 */
#include "generation_run.h"
#include "run_error.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records progress and can ask for a stop once a given percentage has been reported.
struct ScriptedControl : tally::RunControl {
    bool stopRequested() const override {
        // With stopAt -1 this is never true; with stopAt 50 it turns true as soon as the last
        // report is 50 or more.
        return stopAt >= 0 && !reports.empty() && reports.back() >= stopAt;
    }
    void progress(int percent) override { reports.push_back(percent); }
    std::vector<int> reports;
    int stopAt = -1;
};

tally::GenerationParams params(const char *templateText, const char *lineCount) {
    tally::GenerationParams p;
    p.templateText = templateText;
    p.lineCount = lineCount;
    return p;
}

TEST(GenerationRun, progressBeforeEachLine) {
    ScriptedControl control;
    // Progress is reported before each of the 3 lines: 1/3 rounds to 33, 2/3 to 67 and 3/3 to 100.
    const auto result = tally::runGeneration(params("<c:1|3,1[+,1,1,1]>", "3"), control);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text(), "1\n2\n3\n");
    EXPECT_EQ(control.reports, (std::vector<int>{33, 67, 100}));
}

TEST(GenerationRun, stopDiscardsEverything) {
    ScriptedControl control;
    control.stopAt = 50;
    // A 1000-line run would report from 0 upward; it is asked to stop once 50 is reported, and it
    // must return an empty result instead of the lines made so far.
    EXPECT_FALSE(tally::runGeneration(params("<c:1|3,1[+,1,1,1]>", "1000"), control));
    EXPECT_EQ(control.reports.back(), 50);
}

struct FailureCase {
    const char *name;
    const char *templateText;
    const char *lineCount;
    const char *field;
    std::vector<int> reportsBeforeFailure;
};

// Lets gtest print a failing case by its name.
std::ostream &operator<<(std::ostream &out, const FailureCase &c) {
    return out << c.name;
}

class GenerationFailure : public testing::TestWithParam<FailureCase> {};

// A bad field fails the run on the first line that needs it, after that line's report.
TEST_P(GenerationFailure, failsOnTheLineThatNeedsTheField) {
    const FailureCase &c = GetParam();
    ScriptedControl control;
    try {
        tally::runGeneration(params(c.templateText, c.lineCount), control);
        // Reached only when the run returned instead of throwing.
        ADD_FAILURE() << "no error";
    } catch (const tally::FieldError &error) {
        EXPECT_EQ(error.field(), c.field);
    }
    // An unparsable line count fails before any line, so no reports are made for it.
    EXPECT_EQ(control.reports, c.reportsBeforeFailure);
}

// The name lambda makes each case's name the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Fields, GenerationFailure,
    testing::Values(
        FailureCase{"lineCountBeforeAnyLine", "<c:1|3,1[-,1,1,1]>", "abc", "line count", {}},
        FailureCase{"emptyFromOnFirstLine", "<c:|20,1[-,1,1,1]>", "20", "from", {5}},
        FailureCase{"toOnSecondLine", "<c:1|x,1[-,1,1,1]>", "20", "to", {5, 10}},
        FailureCase{"repeatOnSecondLine", "<c:1|9,1[-,1,z,1]>", "4", "repeat each", {25, 50}},
        FailureCase{"fromOnStartLine", "<c:x|9,1[-,3,1,1]>", "4", "from", {25, 50, 75}},
        FailureCase{"listStartLineOnFirstLine", "<c:add(a,b)[+,x]>", "4", "start line", {25}},
        FailureCase{"missingEndTagOnFirstLine", "<c:1|3,1[-,1,1,1]", "4", "end tag", {25}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GenerationRun, fieldNeverNeededDoesNotFail) {
    ScriptedControl control;
    const auto result = tally::runGeneration(params("a<c:x|y,z[-,9,1,1]>", "3"), control);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text(), "a\na\na\n");
}

TEST(GenerationRun, resultPastTheLimitFailsClearly) {
    // 100000 lines of at least 12 bytes each ("0123456789", a digit and a break) far exceed 4096
    // bytes, so the run must throw.
    auto p = params("0123456789<c:1|5,1[+,1,1,1]>", "100000");
    p.resultByteLimit = 4096;
    ScriptedControl control;
    EXPECT_THROW(tally::runGeneration(p, control), tally::ResultTooLargeError);
}

TEST(GenerationRun, tagsInsideAnotherTagLeaveNoTrace) {
    ScriptedControl control;
    // The first tag runs to the first end tag after it, which also closes the second.
    const auto result =
        tally::runGeneration(params("a<c:1|2,1[+,1,1,1]<c:5|6,1[+,1,1,1]>b", "2"), control);
    ASSERT_TRUE(result);
    // The inner tag text is swallowed up to the shared end tag, so only "a", the outer counter
    // 1..2 and "b" remain.
    EXPECT_EQ(result->text(), "a1b\na2b\n");
}

} // namespace
