/*
 * Drives the command-line program through runCli with arguments and standard input, then checks
 * standard output, the exit code and the summary that update and insert write to standard error
 * when they renumber lines. Each kCases entry is one run, listed under its name field, so a
 * failure shows which case it was. Two more tests check that a find-zeros value with a format
 * letter is refused, and that the help text of update and insert lists the new options.
 */
#include "cli_runner.h"

#include <gtest/gtest.h>

namespace {

// expected is the whole of standard output; summary is the standard-error line without its
// newline, which the test adds before comparing.
struct RenumberCase {
    const char *name;
    std::vector<std::string> args;
    const char *input;
    const char *expected;
    const char *summary;
};

// Lets gtest print a case by its name in failure messages and parameter lists, rather than as raw
// bytes.
std::ostream &operator<<(std::ostream &out, const RenumberCase &c) {
    return out << c.name;
}

class RenumberingCli : public testing::TestWithParam<RenumberCase> {};

// A successful run ends with exit code 0 and writes only the summary line to standard error; if
// the exit code differs, that error text is shown with the failure.
TEST_P(RenumberingCli, printsLinesAndSummary) {
    const RenumberCase &c = GetParam();
    const CliResult result = runCli(c.args, c.input);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, c.expected);
    EXPECT_EQ(result.err, std::string(c.summary) + "\n");
}

// clang-format off
const RenumberCase kCases[] = {
    {"editedListAsAUserTriesIt", {"update", "--position", "1", "--find-from", "1", "--find-to", "99", "--replace-from", "1", "--replace-to", "99"},
     "1. a\n2. b\n3. new\n3. c\n4. d\n", "1. a\n2. b\n3. new\n3. c\n4. d\n", "In all: 5  Replaced: 4"},
    {"editedListWithAnyNumber", {"update", "--position", "1", "--find-any", "--replace-from", "1", "--replace-to", "99"},
     "1. a\n2. b\n3. new\n3. c\n4. d\n", "1. a\n2. b\n3. new\n4. c\n5. d\n", "In all: 5  Replaced: 5"},
    {"itemsBehindAfterText", {"update", "--after", "item ", "--find-any", "--replace-from", "1", "--replace-to", "99"},
     "item 7\nitem 3\nitem 9\n", "item 1\nitem 2\nitem 3\n", "In all: 3  Replaced: 3"},
    {"anyNumberIgnoresFindFields", {"update", "--find-any", "--find-from", "x", "--find-zeros", "3d", "--replace-from", "1", "--replace-to", "9"},
     "a7\r\nb8\r\n", "a1\r\nb2\r\n", "In all: 2  Replaced: 2"},
    {"anyNumberDelete", {"update", "--find-any", "--delete", "--add-text", "0 <s> 1"},
     "x = -3;\nitem-3.\n", "x = \nitem-\n", "In all: 2  Replaced: 2"},
    {"insertOutline", {"insert", "--position", "1", "--reset-at", "#", "--add", "--add-text", "<s>. "},
     "# A\nx\ny\n# B\nz\n", "# A\n1. x\n2. y\n# B\n1. z\n", "In all: 5  Added: 3"},
    {"insertOutlineWithReset", {"insert", "--position", "0", "--reset-at", "#", "--reset"},
     "# A\nx\n\ny\n# B\nz\n", "# A\nx1\n\ny1\n# B\nz1\n", "In all: 6  Added: 3"},
    {"updateOutline", {"update", "--find-any", "--reset-at", "Chapter", "--after", "§", "--replace-from", "1", "--replace-to", "99"},
     "Chapter §1\n§4\n§9\nChapter §2\n§2\n", "Chapter §1\n§1\n§2\nChapter §2\n§1\n", "In all: 5  Replaced: 3"},
    {"blankFilledZeros", {"insert", "--position", "1", "--from", "8", "--zeros", "3d"},
     "a\nb\nc\n", "  8a\n  9b\n 10c\n", "In all: 3  Added: 3"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, RenumberingCli, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The zeros count for found numbers takes no format letter: the run ends with exit code 2, writes
// nothing to standard output and names the field and its value in the message.
TEST(RenumberingCliFields, findZerosRefusesBlankFill) {
    const CliResult result = runCli({"update", "--find-zeros", "3d"}, "1\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "tallyline-cli: find zeros: \"3d\" takes no format letter: the numbers "
                          "it finds are decimal\n");
}

// Checks only that each option name appears somewhere in the help text, not how it is described.
TEST(RenumberingCliHelp, describesTheNewOptions) {
    const CliResult update = runCli({"update", "--help"});
    EXPECT_NE(update.out.find("--find-any"), std::string::npos);
    EXPECT_NE(update.out.find("--reset-at"), std::string::npos);
    EXPECT_NE(runCli({"insert", "--help"}).out.find("--reset-at"), std::string::npos);
}

} // namespace
