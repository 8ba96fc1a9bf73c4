/*
 * Runs the generate and estimate commands of the program on templates and checks the exact lines
 * and status they give. generate writes the lines a template makes to standard output and "N -
 * Generated" to standard error; estimate prints one number, the lines a template needs.
 * Table-driven cases cover counter marks, start lines, repeats, zero filling, number formats, list
 * tags and integer limits. Further cases cover field errors, which end with status 2, and argument
 * errors, which end with status 64.
 */
#include "cli_runner.h"

#include <gtest/gtest.h>

namespace {

// A generate run: the arguments after "generate", the whole expected standard output, and the line
// count the summary must report.
struct GenerateCase {
    const char *name;
    std::vector<std::string> args;
    const char *expected; // standard output
    int lines;            // the count in the summary
};

std::ostream &operator<<(std::ostream &out, const GenerateCase &c) {
    return out << c.name;
}

// Parameterized over the case tables below; each instance is named after its case.
class GenerateCli : public testing::TestWithParam<GenerateCase> {};

TEST_P(GenerateCli, printsKeptLinesAndSummary) {
    // A numeric tag reads <c:from|to,step[mark,start line,repeat each,zeros]> and a list tag reads
    // <c:add(items)[mark,start line]>. The marks '-', '+' and '*' give the no-repeat, repeat and
    // inversion runs the case names describe.
    const GenerateCase &c = GetParam();
    std::vector<std::string> args{"generate"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult result = runCli(args);
    // A bad field fails the run only when a line needs it: the "x" in the to field of
    // unusedBadToField is not needed for the single line --count 1 asks for, so the run still ends
    // with 0.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, c.expected);
    // The summary counts the lines written, not the lines asked for. With <c:add(a,,b)[+,1]> and
    // --count 4 the empty item makes an empty line that is dropped, so 3 are reported. A template
    // holding a line break counts each physical line, so --count 2 reports 4.
    EXPECT_EQ(result.err, std::to_string(c.lines) + " - Generated\n");
}

// An Inversion list of 260 items shows them all, then all of them again in reverse order.
std::string numbersFrom(int first, int last, const char *separator) {
    // Counts from first to last inclusive, stepping up or down by one as their order requires, and
    // puts the separator after every number, the last one included.
    std::string text;
    for (int k = first; first <= last ? k <= last : k >= last; k += first <= last ? 1 : -1)
        text += std::to_string(k) + separator;
    return text;
}
// The tag reads <c:add(1,2,...,260)[*,1]>; the last item is appended without a separator, so the
// list has exactly 260 items.
const std::string kLongList = "<c:add(" + numbersFrom(1, 259, ",") + "260)[*,1]>";
// The 263 expected lines are 1 to 260, then 260, 259 and 258, because the inversion repeats the
// end item before walking back, as listInversion shows with c, c.
const std::string kLongListLines = numbersFrom(1, 260, "\n") + numbersFrom(260, 258, "\n");

// clang-format off
const GenerateCase kGenerateCases[] = {
    {"helpFirstExample",
     {"Человек под номером <c:1|20,1[-,1,1,1]> сделал свою работу успешно"},
     "Человек под номером 1 сделал свою работу успешно\nЧеловек под номером 2 сделал свою работу успешно\n"
     "Человек под номером 3 сделал свою работу успешно\nЧеловек под номером 4 сделал свою работу успешно\n"
     "Человек под номером 5 сделал свою работу успешно\nЧеловек под номером 6 сделал свою работу успешно\n"
     "Человек под номером 7 сделал свою работу успешно\nЧеловек под номером 8 сделал свою работу успешно\n"
     "Человек под номером 9 сделал свою работу успешно\nЧеловек под номером 10 сделал свою работу успешно\n"
     "Человек под номером 11 сделал свою работу успешно\nЧеловек под номером 12 сделал свою работу успешно\n"
     "Человек под номером 13 сделал свою работу успешно\nЧеловек под номером 14 сделал свою работу успешно\n"
     "Человек под номером 15 сделал свою работу успешно\nЧеловек под номером 16 сделал свою работу успешно\n"
     "Человек под номером 17 сделал свою работу успешно\nЧеловек под номером 18 сделал свою работу успешно\n"
     "Человек под номером 19 сделал свою работу успешно\nЧеловек под номером 20 сделал свою работу успешно\n",
     20},
    {"initialTemplateEndsAfterLastValue",
     {"http://tallyline.example.org/pics/pic<c:333|762,33[-,1,1,5]>.jpg"},
     "http://tallyline.example.org/pics/pic00333.jpg\nhttp://tallyline.example.org/pics/pic00366.jpg\n"
     "http://tallyline.example.org/pics/pic00399.jpg\nhttp://tallyline.example.org/pics/pic00432.jpg\n"
     "http://tallyline.example.org/pics/pic00465.jpg\nhttp://tallyline.example.org/pics/pic00498.jpg\n"
     "http://tallyline.example.org/pics/pic00531.jpg\nhttp://tallyline.example.org/pics/pic00564.jpg\n"
     "http://tallyline.example.org/pics/pic00597.jpg\nhttp://tallyline.example.org/pics/pic00630.jpg\n"
     "http://tallyline.example.org/pics/pic00663.jpg\nhttp://tallyline.example.org/pics/pic00696.jpg\n"
     "http://tallyline.example.org/pics/pic00729.jpg\nhttp://tallyline.example.org/pics/pic00762.jpg\n",
     14},
    {"noTag", {"plain text"}, "", 0},
    {"zeroLineCount", {"--count", "0", "<c:1|3,1[-,1,1,1]>"}, "", 0},
    {"negativeLineCount", {"--count", "-4", "<c:1|3,1[-,1,1,1]>"}, "", 0},
    {"emptyStartTagMeansNoTag", {"--start-tag", "", "<c:1|3,1[-,1,1,1]>"}, "", 0},
    {"noRepeatEnds", {"<c:1|3,1[-,1,1,1]>"}, "1\n2\n3\n", 3},
    {"endedTagLeavesItsPlaceEmpty", {"--count", "5", "<c:1|3,1[-,1,1,1]> <c:1|2,1[+,1,1,1]>"},
     "1 1\n2 2\n3 1\n 2\n 1\n", 5},
    {"linesBeforeStartKeepText", {"x<c:1|6,1[-,9,1,1]>"},
     "x\nx\nx\nx\nx\nx\nx\nx\nx1\nx2\nx3\nx4\nx5\nx6\n", 14},
    {"emptyLinesBeforeStartDropped", {"<c:1|6,1[-,9,1,1]>"}, "1\n2\n3\n4\n5\n6\n", 6},
    {"emptyListItemDropsLine", {"--count", "4", "<c:add(a,,b)[+,1]>"}, "a\nb\na\n", 3},
    {"repeatRestartsAtFrom", {"--count", "8", "<c:1|10,2[+,1,1,1]>"}, "1\n3\n5\n7\n9\n1\n3\n5\n", 8},
    {"repeatFalling", {"--count", "12", "<c:999|111,111[+,1,1,1]>"},
     "999\n888\n777\n666\n555\n444\n333\n222\n111\n999\n888\n777\n", 12},
    {"noRepeatFalling", {"<c:20|10,1[-,1,1,1]>"},
     "20\n19\n18\n17\n16\n15\n14\n13\n12\n11\n10\n", 11},
    {"inversionRising", {"--count", "12", "<c:1|5,1[*,1,1,1]>"},
     "1\n2\n3\n4\n5\n4\n3\n2\n1\n2\n3\n4\n", 12},
    {"inversionFalling", {"--count", "12", "<c:10|1,3[*,1,1,1]>"},
     "10\n7\n4\n1\n4\n7\n10\n7\n4\n1\n4\n7\n", 12},
    {"inversionFromZero", {"--count", "8", "<c:0|10,5[*,1,1,1]>"}, "0\n5\n10\n5\n0\n5\n10\n5\n", 8},
    {"inversionJumpsAboveZero", {"--count", "20", "<c:-5|0,1[*,1,1,1]>"},
     "-5\n-4\n-3\n-2\n-1\n0\n1\n0\n-1\n-2\n-3\n-4\n-5\n-4\n-3\n-2\n-1\n0\n1\n0\n", 20},
    // A turn that would land on 0 goes one step up instead, on either leg.
    {"inversionRisingTurnOnZero", {"--count", "8", "<c:2|3,2[*,1,1,1]>"}, "2\n4\n2\n4\n2\n4\n2\n4\n", 8},
    {"inversionFallingTurnOnZero", {"--count", "8", "<c:2|1,2[*,1,1,1]>"}, "2\n4\n2\n4\n2\n4\n2\n4\n", 8},
    {"inversionStepBeyondRange", {"--count", "6", "<c:1|2,5[*,1,1,1]>"}, "1\n6\n1\n6\n1\n6\n", 6},
    {"repeatEach", {"--count", "14", "<c:1|4,1[+,1,3,1]>"},
     "1\n1\n1\n2\n2\n2\n3\n3\n3\n4\n4\n4\n1\n1\n", 14},
    {"startLineRepeatZeros", {"--count", "16", "N<c:1|10,2[*,3,2,2]>"},
     "N\nN\nN01\nN01\nN03\nN03\nN05\nN05\nN07\nN07\nN09\nN09\nN07\nN07\nN05\nN05\n", 16},
    {"negativeZeroFilled", {"--count", "10", "<c:-3|3,1[-,1,1,3]>"},
     "-003\n-002\n-001\n000\n001\n002\n003\n", 7},
    {"negativeRepeat", {"--count", "7", "<c:-1|-5,1[+,1,1,2]>"}, "-01\n-02\n-03\n-04\n-05\n-01\n-02\n", 7},
    {"singleValueOnce", {"--count", "5", "<c:5|5,1[-,1,1,1]>"}, "5\n", 1},
    {"singleValueRepeated", {"--count", "5", "<c:5|5,1[-,1,2,1]>"}, "5\n5\n", 2},
    {"sixteenZeros", {"--count", "2", "<c:1|3,1[-,1,1,16]>"}, "0000000000000001\n0000000000000002\n", 2},
    {"stepZero", {"--count", "4", "<c:1|5,0[-,1,1,1]>"}, "1\n1\n1\n1\n", 4},
    {"negativeStepMovesAway", {"--count", "4", "<c:1|5,-1[-,1,1,1]>"}, "1\n0\n-1\n-2\n", 4},
    {"fallingThroughZero", {"--count", "6", "<c:10|-5,5[-,1,1,1]>"}, "10\n5\n0\n-5\n", 4},
    {"secondTagStartsLater", {"<c:1|5,1[-,1,1,1]><c:6|10,1[-,6,1,1]>"},
     "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", 10},
    {"listInversion", {"--count", "9", "<c:add(a,b,c)[*,1]>"}, "a\nb\nc\nc\nb\na\na\nb\nc\n", 9},
    {"listOfOne", {"--count", "4", "<c:add(a)[*,1]>"}, "a\na\na\na\n", 4},
    {"listNoRepeat", {"--count", "5", "<c:add(x,y)[-,1]>"}, "x\ny\n", 2},
    {"listItemsWithDots", {"--count", "3", "<c:add(a.jpg,b.jpg)[+,1]>"}, "a.jpg\nb.jpg\na.jpg\n", 3},
    {"listEmptyItem", {"--count", "4", "x<c:add(a,,b)[+,1]>"}, "xa\nx\nxb\nxa\n", 4},
    {"helpInversionPair", {"--count", "5", "<c:3|1,1[*,1,1,1]> Инверсия <c:1|3,1[*,1,1,2]>"},
     "3 Инверсия 01\n2 Инверсия 02\n1 Инверсия 03\n2 Инверсия 02\n3 Инверсия 01\n", 5},
    {"helpInversionPairLaterStart", {"--count", "5", "<c:3|1,1[*,1,1,1]> Инверсия <c:1|3,1[*,2,1,2]>"},
     "3 Инверсия \n2 Инверсия 01\n1 Инверсия 02\n2 Инверсия 03\n3 Инверсия 02\n", 5},
    {"helpThreeLists",
     {"--count", "15", "<c:add(a,b,c,d,а,б,в)[-,3]>   <c:add(x,-,z,e,y)[*,1]>   <c:add(6,5,4,2,4,0)[+,1]>"},
     "   x   6\n   -   5\na   z   4\nb   e   2\nc   y   4\nd   y   0\nа   e   6\nб   z   5\nв   -   4\n"
     "   x   2\n   x   4\n   -   0\n   z   6\n   e   5\n   y   4\n", 15},
    {"otherTagDelimiters", {"--start-tag", "{", "--end-tag", "}", "a{:1|3,1[-,1,1,1]}b"},
     "a1b\na2b\na3b\n", 3},
    {"defaultTagIsPlainTextUnderOtherDelimiters", {"--start-tag", "{", "--end-tag", "}", "a<c:1|3,1[-,1,1,1]>b"},
     "", 0},
    {"templateWithLineBreakCountsTheLinesMade", {"--count", "2", "a<c:1|3,1[-,1,1,1]>\nb"}, "a1\nb\na2\nb\n", 4},
    {"textBeforeEndTagGoesWithTag", {"x<c:1|3,1[-,1,1,1]zz>y"}, "x1y\nx2y\nx3y\n", 3},
    {"unusedBadToField", {"--count", "1", "<c:1|x,1[-,1,1,1]>"}, "1\n", 1},
    {"otherMarkActsAsNoRepeat", {"<c:1|2,1[?,1,1,1]>"}, "1\n2\n", 2},
    {"startLineZeroActsAsOne", {"--count", "2", "<c:1|5,1[-,0,1,1]>"}, "1\n2\n", 2},
    {"repeatEachZeroActsAsOne", {"--count", "3", "<c:1|5,1[-,1,0,1]>"}, "1\n2\n3\n", 3},
    {"longListReversesWhole", {"--count", "263", kLongList.c_str()}, kLongListLines.c_str(), 263},
    {"hexadecimalWidth", {"--count", "3", "v<c:254|256,1[-,1,1,4x]>"}, "v00fe\nv00ff\nv0100\n", 3},
    {"romanNumerals", {"<c:1|4,1[-,1,1,r]>"}, "i\nii\niii\niv\n", 4},
    {"capitalLettersCarry", {"<c:26|28,1[-,1,1,A]>"}, "Z\nAA\nAB\n", 3},
    {"lettersFillWithBlanksAndFallBackToDecimal", {"<c:-1|2,1[-,1,1,3a]>|"}, " -1|\n  0|\n  a|\n  b|\n", 4},
    {"negativeBinaryBesideDecimal", {"<c:-2|0,1[-,1,1,3b]> <c:-2|0,1[-,1,1,3]>"}, "-010 -002\n-001 -001\n000 000\n", 3},
    {"nearMaximumStopsInsteadOfOverflowing", {"--count", "5", "<c:2147483646|2147483647,1[+,1,1,1]>"},
     "2147483646\n2147483647\n2147483646\n2147483647\n2147483646\n", 5},
    {"overflowPastRangeEnds", {"--count", "5", "<c:2147483646|2147483647,5[-,1,1,1]>"},
     "2147483646\n", 1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Templates, GenerateCli, testing::ValuesIn(kGenerateCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A generate run that must fail, with the message expected after the "tallyline-cli: " prefix.
struct FailureCase {
    const char *name;
    std::vector<std::string> args;
    const char *message;
};

std::ostream &operator<<(std::ostream &out, const FailureCase &c) {
    return out << c.name;
}

class GenerateCliFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(GenerateCliFailure, exitsTwoWithOneLineAndNoOutput) {
    std::vector<std::string> args{"generate"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const CliResult result = runCli(args);
    EXPECT_EQ(result.exitCode, 2);
    // The failure leaves standard output empty; no partial lines are written before it.
    EXPECT_EQ(result.out, "");
    // Tag places count characters from 1, both ends and the delimiters included.
    // <c:|20,1[-,1,1,1]> is 18 characters, so it spans 1-18. In Ж<c:add(a,b[+,1]> the two-byte Ж
    // counts as one character, so the tag spans 2-17. A tag after an 18-character tag and a dash
    // starts at 20.
    EXPECT_EQ(result.err, std::string("tallyline-cli: ") + GetParam().message + "\n");
}

// clang-format off
const FailureCase kFailureCases[] = {
    {"lineCountNotANumber", {"--count", "abc", "<c:1|3,1[-,1,1,1]>"},
     "line count: \"abc\" is not a whole number"},
    {"lineCountWithTrailingSpace", {"--count", "20 ", "x"}, "line count: \"20 \" is not a whole number"},
    {"lineCountHexadecimal", {"--count", "0x10", "x"}, "line count: \"0x10\" is not a whole number"},
    {"emptyFrom", {"<c:|20,1[-,1,1,1]>"}, "tag 1 (characters 1-18), from: \"\" is not a whole number"},
    {"missingStep", {"<c:1|10[-,1,1,1]>"}, "tag 1 (characters 1-17), step: missing (looked for \",\")"},
    {"missingStepInSecondTag", {"<c:1|3,1[-,1,1,1]>-<c:1|10[-,1,1,1]>"},
     "tag 2 (characters 20-36), step: missing (looked for \",\")"},
    {"badStepOnSecondLine", {"<c:1|10,z[-,1,1,1]>"}, "tag 1 (characters 1-19), step: \"z\" is not a whole number"},
    {"signedStartLine", {"<c:1|10,1[-,+1,1,1]>"},
     "tag 1 (characters 1-20), start line: \"+1\" is not a number of plain digits"},
    {"zerosWithSpace", {"<c:1|10,1[-,1,1, 2]>"},
     "tag 1 (characters 1-20), zeros: \" 2\" is not digits with an optional format letter (d, x, X, o, b, a, A, r, R)"},
    {"missingEndTag", {"<c:1|3,1[-,1,1,1]"}, "tag 1 (characters 1-17), end tag: missing (looked for \">\")"},
    {"emptyEndTag", {"--end-tag", "", "<c:1|3,1[-,1,1,1]>"}, "end tag: must not be empty"},
    {"seventeenZeros", {"<c:1|3,1[-,1,1,17]>"},
     "tag 1 (characters 1-19), zeros: \"17\" is more than 16, the most digits a number is filled to"},
    {"zerosFarPastSixteen", {"<c:1|3,1[-,1,1,160x]>"},
     "tag 1 (characters 1-21), zeros: \"160x\" is more than 16, the most digits a number is filled to"},
    {"lineCountPastThirtyTwoBits", {"--count", "-2147483649", "x"},
     "line count: \"-2147483649\" is out of range (-2147483648 to 2147483647)"},
    {"startLinePastThirtyTwoBits", {"<c:1|3,1[-,2147483648,1,1]>"},
     "tag 1 (characters 1-27), start line: \"2147483648\" is out of range (0 to 2147483647)"},
    {"capitalKeywordIsBadCounter", {"<c:ADD(a,b)[+,1]>"}, "tag 1 (characters 1-17), to: missing (looked for \"|\")"},
    {"listWithoutClosingParenthesis", {"--count", "2", "Ж<c:add(a,b[+,1]>"},
     "tag 1 (characters 2-17), items: missing (looked for \")\")"},
    {"fromOutOfRange", {"<c:2147483648|1,1[-,1,1,1]>"},
     "tag 1 (characters 1-27), from: \"2147483648\" is out of range (-2147483648 to 2147483647)"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(BadFields, GenerateCliFailure, testing::ValuesIn(kFailureCases),
                         [](const auto &info) { return std::string(info.param.name); });

// An estimate run and the number it must print on its own line.
struct EstimateCase {
    const char *name;
    std::vector<std::string> args;
    const char *expected;
};

std::ostream &operator<<(std::ostream &out, const EstimateCase &c) {
    return out << c.name;
}

class EstimateCli : public testing::TestWithParam<EstimateCase> {};

TEST_P(EstimateCli, printsTheNeed) {
    std::vector<std::string> args{"estimate"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const CliResult result = runCli(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The number printed is the longest need among the tags. In threeTags, 40|2 step 2 gives 20
    // values and 1|21 with each value twice needs 42, so 42 wins. A start line adds its earlier
    // lines: <c:1|6,1[-,9,1,1]> needs 8 + 6 = 14. The need is capped at 2147483647.
    EXPECT_EQ(result.out, std::string(GetParam().expected) + "\n");
}

// clang-format off
const EstimateCase kEstimateCases[] = {
    {"threeTags", {"www<c:1|3,1[+,1,1,1]>/files<c:40|2,2[-,1,1,1]>/<c:1|21,1[-,1,2,1]>.jpg"}, "42"},
    {"threeLists", {"<c:add(a,b,c,d,а,б,в)[-,3]>   <c:add(x,-,z,e,y)[*,1]>   <c:add(6,5,4,2,4,0)[+,1]>"}, "7"},
    {"startLineAndRepeat", {"<c:1|10,2[*,3,2,2]>"}, "12"},
    {"initialTemplate", {"http://tallyline.example.org/pics/pic<c:333|762,33[-,1,1,5]>.jpg"}, "14"},
    {"linesBeforeStart", {"<c:1|6,1[-,9,1,1]>"}, "14"},
    {"longestTagWins", {"<c:1|5,1[-,1,1,1]><c:6|10,1[-,6,1,1]>"}, "10"},
    {"quickAddDefault", {"<c:1|20,1[-,1,1,1]>"}, "20"},
    {"negativeStep", {"<c:1|5,-1[-,1,1,1]>"}, "5"},
    {"singleValue", {"<c:5|5,1[-,1,1,1]>"}, "1"},
    {"emptyList", {"<c:add()[+,1]>"}, "1"},
    {"noTag", {"plain"}, "0"},
    {"otherStartTag", {"--start-tag", "{", "a{:1|3,1[-,1,1,1]}b"}, "3"},
    {"hugeNeedIsCapped", {"<c:-2147483648|2147483647,1[-,1,2147483647,1]>"}, "2147483647"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Templates, EstimateCli, testing::ValuesIn(kEstimateCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EstimateCliFailure, stepZeroAndBadFieldExitTwo) {
    // Both step 0 and an empty from field fail for estimate, although for generate step 0 simply
    // repeats the from value, as stepZero shows.
    for (const char *tmpl : {"<c:1|5,0[-,1,1,1]>", "<c:|5,1[-,1,1,1]>"}) {
        const CliResult result = runCli({"estimate", tmpl});
        EXPECT_EQ(result.exitCode, 2) << tmpl;
        EXPECT_EQ(result.out, "") << tmpl;
    }
    // The step-0 message quotes the value and places tag 1 over its 17 characters.
    EXPECT_EQ(runCli({"estimate", "<c:1|5,0[-,1,1,1]>"}).err,
              "tallyline-cli: tag 1 (characters 1-17), step: \"0\" must not be 0\n");
    // With no end tag to look for, a tag's place ends with its "]".
    EXPECT_EQ(runCli({"estimate", "<c:1|3,1[-,1,1,1]>-<c:1|10[-,1,1,1]>"}).err,
              "tallyline-cli: tag 2 (characters 20-35), step: missing (looked for \",\")\n");
}

// Status 64 with "usage:" covers no command, an unknown command, generate with no template, an
// option missing its value, an unknown option, two templates, and estimate with no template.
TEST(CliUsage, wrongArgumentsExitSixtyFour) {
    for (const auto &args :
         std::vector<std::vector<std::string>>{{},
                                               {"frobnicate"},
                                               {"generate"},
                                               {"generate", "--count"},
                                               {"generate", "--colour", "red", "x"},
                                               {"generate", "a", "b"},
                                               {"estimate"}}) {
        const CliResult result = runCli(args);
        EXPECT_EQ(result.exitCode, 64) << testing::PrintToString(args);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("usage:"), std::string::npos);
    }
}

// Options are accepted after the template too: --count 2 still limits the run to two lines.
TEST(CliUsage, optionsMayFollowTheTemplate) {
    const CliResult result = runCli({"generate", "<c:1|9,1[-,1,1,1]>", "--count", "2"});
    EXPECT_EQ(result.out, "1\n2\n");
}

} // namespace
