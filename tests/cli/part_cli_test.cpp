/*
 * Runs the command line on table cases that check that --lines and --columns confine a change to a
 * range of lines or to a block of characters within each line, comparing exit code, standard
 * output and the summary on standard error. A second table passes ranges that cannot be read and
 * expects exit code 2, no output and the range message.
 */
#include "cli_runner.h"

#include <gtest/gtest.h>

namespace {

// The summary is given without its line break, which the test adds; args start with the command.
struct PartCase {
    const char *name;
    std::vector<std::string> args;
    const char *input;
    const char *expected;
    const char *summary;
};

// Lets a failing case show up by its name instead of by its fields.
std::ostream &operator<<(std::ostream &out, const PartCase &c) {
    return out << c.name;
}

class PartOfLinesCli : public testing::TestWithParam<PartCase> {};

TEST_P(PartOfLinesCli, changesOnlyThePart) {
    const PartCase &c = GetParam();
    const CliResult result = runCli(c.args, c.input);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, c.expected);
    EXPECT_EQ(result.err, std::string(c.summary) + "\n");
}

const char *const kTable = "id;name;qty\r\n7;вишня;12\r\n8;груша\r\n\r\n9;слива;3";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Commands, PartOfLinesCli, testing::Values(
    PartCase{"insertCountsOnlyTheRange", {"insert", "--lines", "3-4", "--position", "0"},
             "a\nb\nc\nd\ne\n", "a\nb\nc1\nd2\ne\n", "In all: 5  Added: 2"},
    PartCase{"openRangeRunsToTheEnd", {"insert", "--lines", "2-", "--position", "0"},
             "a\nb\nc", "a\nb1\nc2\n", "In all: 3  Added: 2"},
    PartCase{"rangePastTheInput", {"insert", "--lines", "7-9"}, "a\nb\n", "a\nb\n", "In all: 2  Added: 0"},
    PartCase{"blockKeepsCrLfAndWhatStandsAround", {"insert", "--lines", "2-", "--columns", "3-7", "--position", "0"},
             kTable, "id;name;qty\r\n7;вишня1;12\r\n8;груша2\r\n\r\n9;слива3;3\r\n", "In all: 5  Added: 3"},
    // Columns are characters: the block starts behind the second letter, not inside it.
    PartCase{"blockBehindTwoByteLetters", {"insert", "--columns", "3-4", "--position", "0"},
             "aжж12\nbюю34\n", "aжж112\nbюю324\n", "In all: 2  Added: 2"},
    PartCase{"columnsAloneTakeEveryLine", {"replace", "--search", "a", "--columns", "4-5", "--numbering", "row"},
             "aa|aa|aa\naa|aa\n", "aa|12|aa\naa|34\n", "In all: 2  Replaced: 4"},
    PartCase{"updateInABlock", {"update", "--columns", "3-3", "--replace-from", "5", "--replace-step", "1"},
             "1.1.1\n2.2.2\n", "1.5.1\n2.4.2\n", "In all: 2  Replaced: 2"},
    PartCase{"addTextWithBreaksCountsLinesMade", {"insert", "--lines", "1-1", "--add", "--add-text", "<s>\n"},
             "a\nb\n", "1\na\nb\n", "In all: 3  Added: 1"}));
// clang-format on

class BadPartOption : public testing::TestWithParam<std::vector<std::string>> {};

// Only the shared part of the message is matched, so each command's field name may differ; the
// cases give a start of 0, a reversed range and a non-number.
TEST_P(BadPartOption, isAFieldErrorWithNothingWritten) {
    const CliResult result = runCli(GetParam(), "a\nb\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("is not a range A-B or A- of numbers from 1"), std::string::npos)
        << result.err;
}

INSTANTIATE_TEST_SUITE_P(Ranges, BadPartOption,
                         testing::Values(std::vector<std::string>{"insert", "--lines", "0-2"},
                                         std::vector<std::string>{"replace", "--search", "a",
                                                                  "--lines", "5-2"},
                                         std::vector<std::string>{"update", "--columns", "x"}));

} // namespace
