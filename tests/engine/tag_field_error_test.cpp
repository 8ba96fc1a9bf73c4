// A bad field of a template is reported with the right field, what is wrong with it and the
// place of its tag; the run still fails on the line that first needs the field, and the
// estimate reports the same fields the same way.
#include "generation_run.h"
#include "line_count_estimate.h"
#include "run_error.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using tally::FieldProblem;

struct Report {
    const char *field;
    const char *text;
    FieldProblem problem;
    const char *lookedFor;
    std::size_t tag; // 0: not a tag field
    std::size_t begin;
    std::size_t end;
    const char *what;
};

struct TagErrorCase {
    const char *name;
    const char *templateText;
    std::optional<Report> run; // nothing: the run makes its lines
    int failingLine;
    bool estimateSame; // false: the estimate needs none of the bad fields
};

std::ostream &operator<<(std::ostream &out, const TagErrorCase &c) {
    return out << c.name;
}

void expectReport(const tally::FieldError &error, const Report &expected) {
    EXPECT_EQ(error.field(), expected.field);
    EXPECT_EQ(error.text(), expected.text);
    EXPECT_EQ(error.problemKind(), expected.problem);
    EXPECT_EQ(error.lookedFor(), expected.lookedFor);
    EXPECT_EQ(error.tag().has_value(), expected.tag != 0);
    if (error.tag() && expected.tag != 0) {
        EXPECT_EQ(error.tag()->number, expected.tag);
        EXPECT_EQ(error.tag()->begin, expected.begin);
        EXPECT_EQ(error.tag()->end, expected.end);
    }
    EXPECT_STREQ(error.what(), expected.what);
}

// One progress report per line, so the reports count the lines begun.
struct LineCounter : tally::RunControl {
    bool stopRequested() const override { return false; }
    void progress(int) override { ++lines; }
    int lines = 0;
};

class TagFieldError : public testing::TestWithParam<TagErrorCase> {};

TEST_P(TagFieldError, namesTheFieldAndItsTag) {
    const TagErrorCase &c = GetParam();
    tally::GenerationParams params;
    params.templateText = c.templateText;
    params.lineCount = "100";
    LineCounter control;
    try {
        tally::runGeneration(params, control);
        EXPECT_FALSE(c.run) << "the run made its lines";
    } catch (const tally::FieldError &error) {
        ASSERT_TRUE(c.run) << error.what();
        expectReport(error, *c.run);
        EXPECT_EQ(control.lines, c.failingLine);
    }
    if (!c.estimateSame)
        return;
    try {
        tally::estimateLineCount(c.templateText, "<c", ">");
        ADD_FAILURE() << "the estimate succeeded";
    } catch (const tally::FieldError &error) {
        expectReport(error, *c.run);
    }
}

constexpr auto kMissing = FieldProblem::Missing;

// clang-format off
const TagErrorCase kCases[] = {
    // Without the step, the to field runs on into the block and the zeros are not found.
    {"stepLeftOut", "<c:1|10[-,1,1,1]>",
     Report{"step", "", kMissing, ",", 1, 0, 17, "tag 1 (characters 1-17), step: missing (looked for \",\")"}, 1, true},
    {"stepLeftOutInSecondTag", "ab <c:1|3,1[-,1,1,1]> <c:1|10[-,1,1,1]>",
     Report{"step", "", kMissing, ",", 2, 22, 39, "tag 2 (characters 23-39), step: missing (looked for \",\")"}, 1, true},
    // The run still fails on line 2, where it first needs the to field.
    {"stepLeftOutWithFiveNumbers", "<c:1|10[-,1,1,1,1]>",
     Report{"step", "", kMissing, ",", 1, 0, 19, "tag 1 (characters 1-19), step: missing (looked for \",\")"}, 2, true},
    {"noBar", "<c:ADD(a,b)[+,1]>",
     Report{"to", "", kMissing, "|", 1, 0, 17, "tag 1 (characters 1-17), to: missing (looked for \"|\")"}, 1, true},
    {"noBracket", "<c:1|3,1-,1,1,1]>",
     Report{"mark", "", kMissing, "[", 1, 0, 17, "tag 1 (characters 1-17), mark: missing (looked for \"[\")"}, 1, true},
    {"noCommaAfterMark", "<c:1|3,1[-1,1,1]>",
     Report{"start line", "", kMissing, ",", 1, 0, 17, "tag 1 (characters 1-17), start line: missing (looked for \",\")"}, 1, true},
    {"threeNumbersInBlock", "<c:1|3,1[-,1,1]>",
     Report{"zeros", "", kMissing, ",", 1, 0, 16, "tag 1 (characters 1-16), zeros: missing (looked for \",\")"}, 1, false},
    {"noClosingBracket", "<c:1|3,1[-,1,1,1>",
     Report{"zeros", "", kMissing, "]", 1, 0, 17, "tag 1 (characters 1-17), zeros: missing (looked for \"]\")"}, 1, false},
    {"noEndTag", "a<c:1|3,1[-,1,1,1]>b<c:1|3,1[-,1,1,1]",
     Report{"end tag", "", kMissing, ">", 2, 20, 37, "tag 2 (characters 21-37), end tag: missing (looked for \">\")"}, 1, false},
    {"listWithoutClosingParenthesis", "<c:add(a,b[+,1]>",
     Report{"items", "", kMissing, ")", 1, 0, 16, "tag 1 (characters 1-16), items: missing (looked for \")\")"}, 1, false},
    {"listStartLine", "x<c:add(a,b)[+,x]>",
     Report{"start line", "x", FieldProblem::NotPlainDigits, "", 1, 1, 18,
            "tag 1 (characters 2-18), start line: \"x\" is not a number of plain digits"}, 1, false},
    // Characters, not bytes, place a tag behind Cyrillic text.
    {"badStepAfterCyrillic", "Я №<c:1|3,1[+,1,1,1]> <c:5|1,x[-,1,1,1]>",
     Report{"step", "x", FieldProblem::NotWholeNumber, "", 2, 22, 40,
            "tag 2 (characters 23-40), step: \"x\" is not a whole number"}, 2, true},
    {"emptyFrom", "<c:|20,1[-,1,1,1]>",
     Report{"from", "", FieldProblem::NotWholeNumber, "", 1, 0, 18,
            "tag 1 (characters 1-18), from: \"\" is not a whole number"}, 1, true},
    {"signedStartLine", "<c:1|10,1[-,+1,1,1]>",
     Report{"start line", "+1", FieldProblem::NotPlainDigits, "", 1, 0, 20,
            "tag 1 (characters 1-20), start line: \"+1\" is not a number of plain digits"}, 1, true},
    {"zerosWithSpace", "<c:1|10,1[-,1,1, 2]>",
     Report{"zeros", " 2", FieldProblem::NotZerosFormat, "", 1, 0, 20,
            "tag 1 (characters 1-20), zeros: \" 2\" is not digits with an optional format letter (d, x, X, o, b, a, A, r, R)"}, 1, false},
    // A gap behind a bad field does not excuse it.
    {"badFromBeforeGap", "<c:x|10[-,1,1,1]>",
     Report{"from", "x", FieldProblem::NotWholeNumber, "", 1, 0, 17,
            "tag 1 (characters 1-17), from: \"x\" is not a whole number"}, 1, true},
    // A gap that no field needs does not fail the run.
    {"unusedGap", "<c:1|3,1[-;1,1,1,1]>", std::nullopt, 0, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Templates, TagFieldError, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TagFieldError, estimateSaysStepZeroMustNotBe) {
    try {
        tally::estimateLineCount("x<c:1|5,0[-,1,1,1]>", "<c", ">");
        ADD_FAILURE() << "no error";
    } catch (const tally::FieldError &error) {
        expectReport(error, {"step", "0", FieldProblem::MustNotBeZero, "", 1, 1, 19,
                             "tag 1 (characters 2-19), step: \"0\" must not be 0"});
    }
}

// Without an end tag to look for, the estimate ends a tag's place with its block.
TEST(TagFieldError, estimateWithoutEndTagPlacesTheTagToItsBracket) {
    try {
        tally::estimateLineCount("<c:1|5,0[-,1,1,1]zz>", "<c");
        ADD_FAILURE() << "no error";
    } catch (const tally::FieldError &error) {
        ASSERT_TRUE(error.tag());
        EXPECT_EQ(error.tag()->end, 17u);
    }
}

TEST(TagFieldError, emptyEndTagIsNoTagField) {
    tally::GenerationParams params;
    params.templateText = "<c:1|3,1[-,1,1,1]>";
    params.endTag = "";
    tally::NullRunControl control;
    try {
        tally::runGeneration(params, control);
        ADD_FAILURE() << "no error";
    } catch (const tally::FieldError &error) {
        expectReport(
            error, {"end tag", "", FieldProblem::Empty, "", 0, 0, 0, "end tag: must not be empty"});
    }
}

} // namespace
