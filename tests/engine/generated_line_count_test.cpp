/*
 * Checks certainLineCount, which gives the number of lines a run will make without running it, or
 * no value when only a run could tell. One test crosses template texts, tags and line counts, and
 * compares every value certainLineCount gives with the line count of a real runGeneration. The
 * parameterized cases cover counts too large to run and templates that must give no value.
 */
#include "generated_line_count.h"

#include "generation_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

tally::GenerationParams params(const std::string &templateText, const std::string &lineCount) {
    tally::GenerationParams p;
    p.templateText = templateText;
    p.lineCount = lineCount;
    return p;
}

// Runs the template for real and returns how many lines came out.
std::int64_t linesOfRun(const tally::GenerationParams &p) {
    tally::NullRunControl control;
    return static_cast<std::int64_t>(tally::runGeneration(p, control)->lineCount());
}

// Pieces of templates: every combination of text around them, tags and line counts is
// counted both ways, so each mode, start line, repeat and step meets the others.
const std::vector<std::string> kTexts = {"", "x", "a\nb"};
// The tags cover each mode, start lines, repeats, a zero step, a step away from the end and a
// start at the bottom of the 32-bit range. They also include add lists with an empty item or a
// newline, and a tag left open before the next one.
const std::vector<std::string> kTags = {
    "",
    "<c:1|5,1[-,1,1,1]>",
    "<c:9|2,3[-,2,2,1]>",
    "<c:5|5,1[-,4,1,1]>",
    "<c:1|3,1[+,3,1,1]>",
    "<c:1|4,1[*,1,2,1]>",
    "<c:1|4,0[-,1,1,1]>",
    "<c:3|9,-1[-,1,1,1]>",
    "<c:-2147483647|0,2[*,1,1,1]>",
    "<c:add(a,b,c)[-,1]>",
    "<c:add(a,,c)[-,2]>",
    "<c:add(p,q)[+,3]>",
    "<c:add(p,q)[*,1]>",
    "<c:add(x\ny)[-,1]>",
    "<c:1|2,1[-,1,1,1]<c:7|8,1[-,1,1,1]>",
};
// Negative and zero counts are included alongside small and larger ones.
const std::vector<std::string> kLineCounts = {"-3", "0", "1", "2", "6", "40"};

} // namespace

// Whenever the count is given, a run makes exactly that many lines.
TEST(CertainLineCount, isWhatTheRunMakes) {
    // 3 texts, 15 tags taken twice and 6 counts give 4050 combinations. Each is built with and
    // without the leading text and dash, making 8100 templates in all. The final EXPECT_GT keeps
    // the test from passing when hardly any template gets a certain count.
    int certain = 0;
    for (const std::string &before : kTexts)
        for (const std::string &first : kTags)
            for (const std::string &second : kTags)
                for (const std::string &count : kLineCounts) {
                    const auto p = params(before + first + "-" + second, count);
                    const auto p2 = params(first + second, count);
                    for (const tally::GenerationParams &each : {p, p2}) {
                        const std::optional<std::int64_t> lines = tally::certainLineCount(each);
                        if (!lines)
                            continue;
                        ++certain;
                        EXPECT_EQ(*lines, linesOfRun(each))
                            << "template " << each.templateText << ", count " << count;
                    }
                }
    EXPECT_GT(certain, 1000);
}

struct CertainCase {
    const char *templateText;
    const char *lineCount;
    std::optional<std::int64_t> lines;
};

class CertainLineCountCases : public testing::TestWithParam<CertainCase> {};

// Counts far beyond what a run could make in a preview's time, and what only a run can tell.
TEST_P(CertainLineCountCases, countsWithoutRunning) {
    const CertainCase &c = GetParam();
    EXPECT_EQ(tally::certainLineCount(params(c.templateText, c.lineCount)), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, CertainLineCountCases,
    testing::Values(CertainCase{"pic<c:1|2000000000,1[+,1,1,8]>.jpg", "20000000", 20000000},
                    CertainCase{"<c:1|9,1[*,1,1,1]>", "2147483647", 2147483647},
                    CertainCase{"<c:add(a,b)[+,1]> <c:1|3,1[-,1,1,1]>", "20000000", 20000000},
                    CertainCase{"n<c:1|1000000,1[-,1,1,1]>", "20000000", 1000000},
                    CertainCase{"<c:1|1000000,1[-,1,3,1]>", "20000000", 3000000},
                    CertainCase{"<c:1|9,1[+,11,1,1]>", "20000000", 19999990},
                    CertainCase{"n<c:0|9,-1[-,1,1,1]>", "20000000", 20000000},
                    CertainCase{"a\nb<c:1|9,1[+,1,1,1]>\n", "1000000", 3000000},
                    CertainCase{"plain", "20000000", 0},
                    CertainCase{"<c:add(a,,b)[+,1]>", "20000000", std::nullopt},
                    CertainCase{"<c:add(a\nb)[+,1]>", "20000000", std::nullopt},
                    CertainCase{"<c:2147483000|2147483647,1000[*,1,1,1]>", "20000000",
                                std::nullopt},
                    CertainCase{"<c:1|x,1[+,1,1,1]>", "20000000", std::nullopt},
                    CertainCase{"<c:1|9,1[+,1,1,1]>", "many", std::nullopt}));
