#include "cli_runner.h"

#include <gtest/gtest.h>

namespace {

// Where the rules meet a line's end, a block's edge or an empty text: the commands README
// shows for them, with their exact output.
struct EdgeCase {
    const char *name;
    std::vector<std::string> args;
    const char *input;
    int exitCode;
    std::string out;
    const char *errStart; // the summary line whole, or how a refusal begins
};

std::ostream &operator<<(std::ostream &out, const EdgeCase &c) {
    return out << c.name;
}

class EdgesCli : public testing::TestWithParam<EdgeCase> {};

TEST_P(EdgesCli, giveTheDocumentedResult) {
    const EdgeCase &c = GetParam();
    const CliResult result = runCli(c.args, c.input);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err.substr(0, std::string(c.errStart).size()), c.errStart) << result.err;
}

const std::vector<std::string> kAnyNumber = {"update", "--find-any",   "--replace-from",
                                             "1",      "--replace-to", "99"};

std::vector<std::string> anyNumber(std::vector<std::string> more) {
    std::vector<std::string> args = kAnyNumber;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// clang-format off
const EdgeCase kEdgeCases[] = {
    // A search position beyond the line finds nothing, also for a pattern that matches empty.
    {"patternPositionPastTheLine", {"replace", "--regex", "--search", "x*", "--position", "4"},
     "ab\n", 0, "ab\n", "In all: 1  Replaced: 0\n"},
    {"patternPositionFarPastTheLine", {"replace", "--regex", "--search", "x*", "--position", "99"},
     "ab\n", 0, "ab\n", "In all: 1  Replaced: 0\n"},
    {"patternPositionPastAnEmptyLine", {"replace", "--regex", "--search", "x*", "--position", "2"},
     "\n", 0, "\n", "In all: 1  Replaced: 0\n"},
    {"patternAtTheLinesEnd", {"replace", "--regex", "--search", "$", "--position", "3"},
     "ab\n", 0, "ab1\n", "In all: 1  Replaced: 1\n"},
    {"patternFindsEmptyLines", {"replace", "--regex", "--search", "^$"},
     "a\n\nb\n", 0, "a\n1\nb\n", "In all: 3  Replaced: 1\n"},
    {"plainPositionPastTheLine", {"replace", "--search", "b", "--position", "3"},
     "ab\n", 0, "ab\n", "In all: 1  Replaced: 0\n"},
    {"anyNumberPositionPastTheLine", anyNumber({"--position", "5"}),
     "a 12\n", 0, "a 12\n", "In all: 1  Replaced: 0\n"},

    // A lone CR that ends the text is text; its line takes the text's break.
    {"lastLinesLoneCrIsText", {"insert", "--position", "0"},
     "x\r\nab\r", 0, "x1\r\nab\r2\r\n", "In all: 2  Added: 2\n"},
    {"loneCrAloneIsText", {"insert", "--position", "0"},
     "ab\r", 0, "ab\r1\n", "In all: 1  Added: 1\n"},
    {"loneCrOutsideThePartStays", {"insert", "--position", "0", "--lines", "1-1"},
     "x\r\nab\r", 0, "x1\r\nab\r\r\n", "In all: 2  Added: 1\n"},

    // A "-" where a block or the position begins is judged by the character left of it.
    {"blockAtAJoiningHyphen", anyNumber({"--columns", "5-", "--numbering", "row"}),
     "2024-05-06\n", 0, "2024-1-2\n", "In all: 1  Replaced: 2\n"},
    {"blockAtASign", anyNumber({"--columns", "3-", "--numbering", "row"}),
     "a -5 x-7\n", 0, "a 1 x-2\n", "In all: 1  Replaced: 2\n"},
    {"blockAtAHyphenAfterALetter", anyNumber({"--columns", "2-"}),
     "я-5\n", 0, "я-1\n", "In all: 1  Replaced: 1\n"},
    {"positionAtAJoiningHyphen", anyNumber({"--position", "5"}),
     "2024-05\n", 0, "2024-1\n", "In all: 1  Replaced: 1\n"},
    {"blockBehindAnAfterMarker", anyNumber({"--columns", "2-", "--after", "<c!>;"}),
     "a-5;\n", 0, "a-1;\n", "In all: 1  Replaced: 1\n"},

    // Any number sees the line from the position on.
    {"positionInsideANumber", anyNumber({"--position", "2"}),
     "123 456\n", 0, "11 456\n", "In all: 1  Replaced: 1\n"},
    {"positionBehindASign", anyNumber({"--position", "4"}),
     "x -3 4\n", 0, "x -1 4\n", "In all: 1  Replaced: 1\n"},

    // A bad pattern fails before the first line.
    {"badPatternOnEmptyInput", {"replace", "--regex", "--search", "a("},
     "", 2, "", "tallyline-cli: search text: "},
    {"badAfterPatternOnEmptyInput", {"update", "--regex", "--after", "a("},
     "", 2, "", "tallyline-cli: after text: "},

    // Patterns: an absent group, and skips without overlap.
    {"absentGroupReplacesTheMatch", {"replace", "--regex", "--search", "a(x)?"},
     "ab\naxb\n", 0, "1b\na2b\n", "In all: 2  Replaced: 2\n"},
    {"patternSkipsWithoutOverlap", {"replace", "--regex", "--search", "aa", "--skip", "1"},
     "aaaa\n", 0, "aa1\n", "In all: 1  Replaced: 1\n"},
    {"plainSkipsOverlapping", {"replace", "--search", "aa", "--skip", "1"},
     "aaaa\n", 0, "a1a\n", "In all: 1  Replaced: 1\n"},

    // Restarting at headings.
    {"resetAtRestartsTheRepeat", {"insert", "--position", "0", "--repeat", "2", "--reset-at", "#"},
     "a\nb\nc\n#\nd\ne\n", 0, "a1\nb1\nc2\n#\nd1\ne1\n", "In all: 6  Added: 5\n"},
    {"resetAtRestartsTheTurn", {"insert", "--position", "0", "--to", "3", "--mode", "inversion", "--reset-at", "#"},
     "a\nb\nc\nd\n#\ne\nf\n", 0, "a1\nb2\nc3\nd2\n#\ne1\nf2\n", "In all: 7  Added: 6\n"},
    {"resetAtIsPlainWithRegex", {"insert", "--position", "0", "--regex", "--reset-at", "#."},
     "a\n#.\nb\n#x\nc\n", 0, "a1\n#.\nb1\n#x2\nc3\n", "In all: 5  Added: 4\n"},
    {"resetAtLooksInsideTheBlock", anyNumber({"--replace-to", "9", "--columns", "3-", "--reset-at", "#"}),
     "x 5\n# 9\nx 7\n", 0, "x 1\n# 2\nx 3\n", "In all: 3  Replaced: 3\n"},

    // Ranges.
    {"emptyLinesIsTheWholeText", {"insert", "--lines", ""},
     "a\nb\n", 0, "1a\n2b\n", "In all: 2  Added: 2\n"},
    {"emptyColumnsIsTheWholeLine", {"insert", "--position", "0", "--columns", ""},
     "ab\n", 0, "ab1\n", "In all: 1  Added: 1\n"},
    {"largestLine", {"insert", "--lines", "1-9223372036854775807"},
     "a\nb\n", 0, "1a\n2b\n", "In all: 2  Added: 2\n"},
    {"lineNumberPastTheLargest", {"insert", "--lines", "1-9223372036854775808"},
     "a\nb\n", 2, "", "tallyline-cli: lines: "},
    {"columnPastTheLargest", {"insert", "--columns", "9223372036854775808-"},
     "a\n", 2, "", "tallyline-cli: columns: "},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Operations, EdgesCli, testing::ValuesIn(kEdgeCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
