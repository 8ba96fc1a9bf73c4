/*
 * Runs the command-line program on long inputs and on broken standard streams, then checks exit
 * codes, standard output and error messages. The long-run tests check two things: a bad field met
 * late leaves standard output empty, and a bad field that is never reached does not stop the run.
 * StreamFailures sets up input and output through CliStreams and runCliWith, and expects each
 * failure to end with its own status and message. The help tests check the version line and that
 * each command's help lists its options with their defaults.
 */
#include "cli_runner.h"

#include <gtest/gtest.h>

namespace {

// Returns count copies of line, each ending in a newline; a count of zero or less gives an empty
// string.
std::string repeatedLines(const std::string &line, int count) {
    std::string text;
    for (int k = 0; k < count; ++k)
        text += line + "\n";
    return text;
}

// Far more than one block of output goes by before the bad field is read: the lines made so
// far must not reach standard output.
TEST(StreamedRun, badFieldOnALaterLineLeavesNoOutput) {
    // The second tag's step z is the bad field. Its place, characters 20-42, is counted over the
    // whole template, after the x and the 18-character first tag. Its start line of 200000 puts
    // its first value deep into the 300000 lines.
    const CliResult generated =
        runCli({"generate", "--count", "300000", "x<c:1|9,1[+,1,1,1]><c:1|2,z[-,200000,1,1]>"});
    EXPECT_EQ(generated.exitCode, 2);
    EXPECT_EQ(generated.out, "");
    EXPECT_EQ(generated.err,
              "tallyline-cli: tag 2 (characters 20-42), step: \"z\" is not a whole number\n");

    // A hundred thousand lines without a number come first, so the bad replace step is met only on
    // the two numbered lines at the end; even so, nothing may reach standard output.
    const CliResult updated = runCli({"update", "--replace-step", "y"},
                                     repeatedLines("no number here", 100000) + "1\n2\n");
    EXPECT_EQ(updated.exitCode, 2);
    EXPECT_EQ(updated.out, "");
    EXPECT_EQ(updated.err, "tallyline-cli: replace step: \"y\" is not a whole number\n");
}

// No line holds the after-text q, so nothing is inserted and the bad zeros value is never used.
// The run succeeds, passes the input through unchanged and reports Added: 0.
TEST(StreamedRun, badFieldNeverReadLetsTheRunFinish) {
    const std::string lines = repeatedLines("abc", 100000);
    const CliResult inserted = runCli({"insert", "--after", "q", "--zeros", "-1"}, lines);
    EXPECT_EQ(inserted.exitCode, 0) << inserted.err;
    EXPECT_EQ(inserted.out, lines);
    EXPECT_EQ(inserted.err, "In all: 100000  Added: 0\n");
}

// streams chooses how standard input and output are set up for the run; exitCode and message are
// the expected status and the whole of standard error.
struct StreamFailure {
    const char *name;
    std::vector<std::string> args;
    CliStreams streams;
    int exitCode;
    const char *message; // standard error
};

std::ostream &operator<<(std::ostream &out, const StreamFailure &c) {
    return out << c.name;
}

class StreamFailures : public testing::TestWithParam<StreamFailure> {};

// Every case reads 1000 lines of a and must leave standard output empty, whatever the failure.
TEST_P(StreamFailures, endTheRunWithTheirReason) {
    const StreamFailure &c = GetParam();
    const CliResult result = runCliWith(c.args, repeatedLines("a", 1000), c.streams);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.message);
}

using Input = CliStreams::Input;
using Output = CliStreams::Output;
// A million-line generation gives a long stream of output for the write-failure cases. For a
// closed pipe the expected status is 141, the status a shell reports for a process ended by
// SIGPIPE (128 + 13), with nothing on standard error, whether SIGPIPE is ignored or not. A full
// disk or a closed output ends with status 1 and the system's error text.
const std::vector<std::string> kBigGeneration{"generate", "--count", "1000000",
                                              "<c:1|9,1[+,1,1,1]>"};

// clang-format off
const StreamFailure kStreamFailures[] = {
    {"generateToAFullDisk", kBigGeneration, {Input::Text, Output::DevFull, false}, 1,
     "tallyline-cli: cannot write standard output: No space left on device\n"},
    {"insertToAFullDisk", {"insert"}, {Input::Text, Output::DevFull, false}, 1,
     "tallyline-cli: cannot write standard output: No space left on device\n"},
    {"generateToAClosedOutput", kBigGeneration, {Input::Text, Output::Closed, false}, 1,
     "tallyline-cli: cannot write standard output: Bad file descriptor\n"},
    {"insertToAClosedOutput", {"insert"}, {Input::Text, Output::Closed, false}, 1,
     "tallyline-cli: cannot write standard output: Bad file descriptor\n"},
    {"closedPipeEndsQuietly", kBigGeneration, {Input::Text, Output::ClosedPipe, false}, 141, ""},
    {"closedPipeEndsQuietlyWithSigpipeIgnored", kBigGeneration, {Input::Text, Output::ClosedPipe, true}, 141, ""},
    {"directoryAsInput", {"insert"}, {Input::Directory, Output::File, false}, 1,
     "tallyline-cli: cannot read standard input: Is a directory\n"},
    {"closedInput", {"replace", "--search", "a"}, {Input::Closed, Output::File, false}, 1,
     "tallyline-cli: cannot read standard input: Bad file descriptor\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Streams, StreamFailures, testing::ValuesIn(kStreamFailures),
                         [](const auto &info) { return std::string(info.param.name); });

// rfind with position 0 matches only at the very start, so the output must begin with the program
// name and a space.
TEST(CliHelp, versionNamesTheProgram) {
    const CliResult result = runCli({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out.rfind("tallyline-cli ", 0), 0u) << result.out;
}

// Each options entry is matched as plain text, so a flag without a value is written with a
// trailing space; that way "--add " cannot match inside "--add-text".
struct HelpCase {
    const char *command;
    std::vector<std::string> options; // as the help shows each: name, then default
};

std::ostream &operator<<(std::ostream &out, const HelpCase &c) {
    return out << c.command;
}

class CommandHelp : public testing::TestWithParam<HelpCase> {};

// Help goes to standard output with nothing on standard error; a missing option is reported
// together with the full help text.
TEST_P(CommandHelp, listsEveryOptionWithItsDefault) {
    const CliResult result = runCli({GetParam().command, "--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    for (const std::string &option : GetParam().options)
        EXPECT_NE(result.out.find(option), std::string::npos) << option << "\n" << result.out;
}

// clang-format off
const HelpCase kHelpCases[] = {
    {"generate", {"--count TEXT=\"20\"", "--start-tag TEXT=\"<c\"", "--end-tag TEXT=\">\"", "TEMPLATE"}},
    {"estimate", {"--start-tag TEXT=\"<c\"", "TEMPLATE"}},
    {"insert", {"--position TEXT=\"1\"", "--after TEXT=\"\"", "--skip TEXT=\"0\"",
                "--add-text TEXT=\"text <s> text\"", "--add ", "--tag TEXT=\"<s>\"", "--from TEXT=\"1\"",
                "--to TEXT=\"20\"", "--step TEXT=\"1\"", "--mode norepeat|repeat|inversion=norepeat",
                "--zeros TEXT=\"1\"", "--repeat TEXT=\"1\"", "--reset "}},
    {"replace", {"--search TEXT=\"\"", "--position TEXT=\"1\"", "--after TEXT=\"\"", "--skip TEXT=\"0\"",
                 "--add-text TEXT=\"text <s> text\"", "--add ", "--tag TEXT=\"<s>\"", "--from TEXT=\"1\"",
                 "--to TEXT=\"20\"", "--step TEXT=\"1\"", "--mode norepeat|repeat|inversion=norepeat",
                 "--zeros TEXT=\"1\"", "--repeat TEXT=\"1\"", "--numbering once|column|row=once"}},
    {"update", {"--position TEXT=\"1\"", "--after TEXT=\"\"", "--skip TEXT=\"0\"",
                "--add-text TEXT=\"text <s> text\"", "--add ", "--delete ", "--tag TEXT=\"<s>\"",
                "--find-from TEXT=\"1\"", "--find-to TEXT=\"20\"", "--find-step TEXT=\"1\"",
                "--find-mode norepeat|repeat|inversion=norepeat", "--find-zeros TEXT=\"1\"",
                "--find-repeat TEXT=\"1\"", "--replace-from TEXT=\"20\"", "--replace-to TEXT=\"1\"",
                "--replace-step TEXT=\"1\"", "--replace-mode norepeat|repeat|inversion=norepeat",
                "--replace-zeros TEXT=\"1\"", "--replace-repeat TEXT=\"1\"", "--numbering once|column|row=once"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Commands, CommandHelp, testing::ValuesIn(kHelpCases),
                         [](const auto &info) { return std::string(info.param.command); });

} // namespace
