/*
 * Runs replace, insert and update with and without --regex and compares exit code, standard output
 * and the whole of standard error. A refused pattern ends with exit code 2, nothing on standard
 * output and one line naming the field, the pattern, the reason and the character positions. A
 * last test runs a nested repetition over many long lines and expects an answer with nothing
 * replaced.
 */
#include "cli_runner.h"

#include <gtest/gtest.h>

namespace {

// err is written without its closing line break, which the test adds; exitCode is 0 for a run and
// 2 for a refused pattern.
struct RegexCase {
    const char *name;
    std::vector<std::string> args; // the command first
    const char *input;
    int exitCode;
    const char *out;
    const char *err;
};

// The name also becomes each instantiated test's name through the lambda passed to
// INSTANTIATE_TEST_SUITE_P.
std::ostream &operator<<(std::ostream &out, const RegexCase &c) {
    return out << c.name;
}

class RegexCli : public testing::TestWithParam<RegexCase> {};

// In readmeChapterNumbers only the captured digits are renumbered, so "Chapter 4: Start" becomes
// "Chapter 1: Start", not "1: Start". In readmeEveryRunOfDigits row numbering goes on across
// lines, so five runs of digits become 10 through 50.
TEST_P(RegexCli, runsOrRefusesThePattern) {
    const RegexCase &c = GetParam();
    const CliResult result = runCli(c.args, c.input);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, std::string(c.err) + "\n");
}

// clang-format off
const RegexCase kRegexCases[] = {
    // The three worked examples of the README and the help texts.
    {"readmeChapterNumbers", {"replace", "--regex", "--search", "Chapter (\\d+)"},
     "Chapter 4: Start\nChapter 9: Middle\nChapter 2: End\n", 0, "Chapter 1: Start\nChapter 2: Middle\nChapter 3: End\n", "In all: 3  Replaced: 3"},
    {"readmeEveryRunOfDigits", {"replace", "--regex", "--search", "\\d+", "--numbering", "row", "--from", "10", "--step", "10", "--to", "1000"},
     "v1.2.3\nv4.56\n", 0, "v10.20.30\nv40.50\n", "In all: 2  Replaced: 5"},
    {"readmeBehindCapitals", {"insert", "--regex", "--after", "^[A-Z]+_"},
     "IMG_.jpg\nDSC_.jpg\nscan_.jpg\n", 0, "IMG_1.jpg\nDSC_2.jpg\nscan_.jpg\n", "In all: 3  Added: 2"},
    {"updateAfterPattern", {"update", "--regex", "--after", "id=", "--replace-from", "5", "--replace-to", "9"},
     "id=1;\nid=2;\r\n", 0, "id=5;\nid=6;\r\n", "In all: 2  Replaced: 2"},
    // Without --regex the same texts are plain.
    {"plainSearchStaysText", {"replace", "--search", "\\d+"}, "7 \\d+\n", 0, "7 1\n", "In all: 1  Replaced: 1"},
    {"plainAfterStaysText", {"insert", "--after", "^"}, "a^b\n", 0, "a^1b\n", "In all: 1  Added: 1"},
    // A refused pattern is a bad field: nothing on standard output.
    {"searchMissingParen", {"replace", "--regex", "--search", "a(b"}, "a\n", 2, "",
     "tallyline-cli: search text: \"a(b\" is not a pattern that can be used: missing ) (character 2)"},
    {"searchBackreference", {"replace", "--regex", "--search", "(a)\\1"}, "a\n", 2, "",
     "tallyline-cli: search text: \"(a)\\1\" is not a pattern that can be used: backreferences such as \\1 are not supported (characters 4-5)"},
    {"afterLookBehind", {"insert", "--regex", "--after", "(?<=a)b"}, "", 2, "",
     "tallyline-cli: after text: \"(?<=a)b\" is not a pattern that can be used: look-behind (?<= and (?<! is not supported (characters 1-3)"},
    {"updateAfterMissingBracket", {"update", "--regex", "--after", "[a"}, "1\n", 2, "",
     "tallyline-cli: after text: \"[a\" is not a pattern that can be used: missing ] (characters 1-2)"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Operations, RegexCli, testing::ValuesIn(kRegexCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A pattern that would backtrack for ages on a naive engine answers at once.
TEST(RegexCliLinearTime, nestedRepetitionOverLongLines) {
    // 2000 lines of 60 letters a, none holding a b.
    std::string lines;
    for (int i = 0; i < 2000; ++i)
        lines += std::string(60, 'a') + "\n";
    // Since no line has a b, the pattern never matches and the output must be the input unchanged.
    const CliResult result = runCli({"replace", "--regex", "--search", "(a*)*b"}, lines);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, lines);
    // The summary still counts every line read even though none was changed.
    EXPECT_EQ(result.err, "In all: 2000  Replaced: 0\n");
}

} // namespace
