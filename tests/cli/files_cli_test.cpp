/*
 * Runs the command-line program through runCli or runCliWith and checks its exit status, standard
 * output and standard error. It covers three concerns: how several file operands and "-" join into
 * one text, how --in-place writes each file back or leaves it untouched on failure, and what the
 * usage and field messages say. Folder supplies a scratch directory; cases write files into it
 * before the run and read them afterwards. The exit statuses seen here are 0 for success, 1 for a
 * file that cannot be read or written, 2 for a bad field and 64 for a usage error.
 */
#include "cli_runner.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One way of naming operands and the numbered output expected from them; the name also labels the
// test instance.
struct JoinCase {
    const char *name;
    std::vector<const char *> operands; // "a" and "b" are the files below, "-" standard input
    const char *out;
};

// Lets gtest show a case by its name alone when an expectation fails.
std::ostream &operator<<(std::ostream &out, const JoinCase &c) {
    return out << c.name;
}

class FilesAsOneText : public testing::TestWithParam<JoinCase> {};

// File a ends without a line break, as `cat` would run it into the next part.
TEST_P(FilesAsOneText, readOneAfterTheOther) {
    const JoinCase &c = GetParam();
    Folder folder;
    folder.write("a", "a1\r\na2");
    folder.write("b", "b1\n");
    std::vector<std::string> args{"insert"};
    // Each operand other than "-" becomes the full path of that Folder file, so "b" names the file
    // holding "b1\n".
    for (const char *operand : c.operands)
        args.push_back(std::string(operand) == "-" ? "-" : folder.file(operand));
    // Standard input always holds "s1\n", so each "-" adds one line, numbered where it stands:
    // operands b, -, b give 1b1, 2s1, 3b1.
    const CliResult result = runCli(args, "s1\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // With a then b, a2 has no break, so b1 joins it and the output is "1a1\r\n" then "2a2b1\n".
    // With b then a, the final a2 takes the "\r\n" of the line before it, giving "3a2\r\n".
    EXPECT_EQ(result.out, c.out);
}

// clang-format off
const JoinCase kJoinCases[] = {
    {"oneFile", {"b"}, "1b1\n"},
    {"lastLineRunsIntoTheNextFile", {"a", "b"}, "1a1\r\n2a2b1\n"},
    {"standardInputBetween", {"b", "-", "b"}, "1b1\n2s1\n3b1\n"},
    {"dashAloneIsStandardInput", {"-"}, "1s1\n"},
    {"lastFileWithoutBreakGetsTheBreakBeforeIt", {"b", "a"}, "1b1\n2a1\r\n3a2\r\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Operands, FilesAsOneText, testing::ValuesIn(kJoinCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FilesAsOneText, aMissingFileFailsBeforeAnyLine) {
    Folder folder;
    const std::string present = folder.write("a", "x\n");
    // The present file comes first, yet standard output stays empty, so every operand is opened
    // before any line is written.
    const CliResult result = runCli({"replace", "--search", "x", present, folder.file("gone")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "tallyline-cli: cannot read " + folder.file("gone") +
                              ": No such file or directory\n");
}

// The umask would take the group's write right from a new file.
TEST(InPlace, writesEachFileBackKeepingItsMode) {
    Folder folder;
    const std::string first = folder.write("first", "a\nb\n", 0664);
    const std::string second = folder.write("second", "c\r\n", 0600);
    // The mask is set only around the run and restored right after, so later tests keep the
    // previous one. With 022 in force, finding 0664 afterwards shows the mode is copied rather
    // than left to the umask.
    const mode_t umaskBefore = umask(022);
    const CliResult result = runCli({"insert", "--in-place", "--zeros", "2", first, second});
    umask(umaskBefore);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    // With --in-place, standard output stays empty and each file gets its own summary on standard
    // error, prefixed by its path.
    EXPECT_EQ(result.err, first + ": In all: 2  Added: 2\n" + second + ": In all: 1  Added: 1\n");
    // Each file is a run of its own: its counter starts again.
    EXPECT_EQ(folder.read("first"), "01a\n02b\n");
    EXPECT_EQ(folder.read("second"), "01c\r\n");
    struct stat status {};
    stat(first.c_str(), &status);
    // Masking with 07777 keeps the permission, set-id and sticky bits and drops the file-type
    // bits.
    EXPECT_EQ(status.st_mode & 07777, 0664u);
    stat(second.c_str(), &status);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    // Only the two originals remain, so no temporary file is left in the folder.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"first", "second"}));
}

TEST(InPlace, followsASymbolicLinkToItsFile) {
    Folder folder;
    folder.write("target", "a\n");
    // The link holds the relative name "target", so it resolves inside the folder.
    ASSERT_EQ(symlink("target", folder.file("link").c_str()), 0);
    const CliResult result = runCli({"insert", "--in-place", folder.file("link")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(folder.read("target"), "1a\n");
    struct stat status {};
    // Unlike stat, lstat reports the link itself; it is still a symbolic link, so the new content
    // went into the target rather than replacing the link.
    lstat(folder.file("link").c_str(), &status);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
}

// One way for an in-place run to fail on its first file: the exit status, and the message parts
// expected around that file's path.
struct RefusedCase {
    const char *name;
    std::vector<std::string> options; // the files follow
    // When true, the folder becomes 0555 and the run is unprivileged, so no file can be created
    // beside the target.
    bool readOnlyFolder;
    int exitCode;
    // The message names the file between these.
    const char *before;
    const char *after;
    // The first flush to the disk or the last close of the new content fails so.
    int syncErrno = 0;
    int closeErrno = 0;
};

std::ostream &operator<<(std::ostream &out, const RefusedCase &c) {
    return out << c.name;
}

class InPlaceFailure : public testing::TestWithParam<RefusedCase> {};

// The failed file stays byte for byte as it was, with nothing left beside it, and the next
// file still gets its run.
TEST_P(InPlaceFailure, leavesTheFileUntouched) {
    const RefusedCase &c = GetParam();
    // The second file lives in a folder of its own, which stays writable even when the first
    // folder is made read-only.
    Folder folder, other;
    const std::string failing = folder.write("lines", "aX\nbX\n");
    // Whoever runs the program may write here.
    chmod(other.path().c_str(), 0777);
    const std::string next = other.write("next", "b\n", 0666);
    // The files are the user's own: another user's file is refused for that alone.
    if (geteuid() == 0) {
        // Only root can give a file away; for anyone else the files already belong to the user
        // running the test.
        ASSERT_EQ(chown(failing.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(chown(next.c_str(), kNobody, kNobody), 0);
    }
    chmod(folder.path().c_str(), c.readOnlyFolder ? 0555 : 0777);
    std::vector<std::string> args{"insert", "--in-place"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(failing);
    args.push_back(next);
    CliStreams streams;
    // A user whom a folder's permissions stop; the shim that fails the disk would not load
    // into the program that changes the user in a sanitizer build.
    streams.unprivileged = c.readOnlyFolder;
    streams.fileSyncErrno = c.syncErrno;
    streams.fileCloseErrno = c.closeErrno;
    const CliResult result = runCliWith(args, "", streams);
    // badField exits 2 like the other bad fields, and the rest exit 1; in every case the next file
    // still runs.
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out, "");
    // The next file's one line "b\n" has no X, and its summary reports one line in all and none
    // added.
    EXPECT_EQ(result.err, std::string("tallyline-cli: ") + c.before + failing + c.after + "\n" +
                              next + ": In all: 1  Added: 0\n");
    // Unchanged bytes, plus a folder holding only "lines", show that the failure left neither a
    // partial write nor a temporary file.
    EXPECT_EQ(folder.read("lines"), "aX\nbX\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"lines"});
}

// clang-format off
const RefusedCase kRefusedCases[] = {
    {"badField", {"--after", "X", "--zeros", "-1"}, false, 2, "",
     ": zeros: \"-1\" is not digits with an optional format letter (d, x, X, o, b, a, A, r, R)"},
    {"readOnlyFolder", {"--after", "X"}, true, 1, "cannot make a temporary file beside ",
     ": Permission denied"},
    {"flushToTheDiskFails", {"--after", "X"}, false, 1, "cannot write ", ": Input/output error", EIO},
    {"closeReportsALostWrite", {"--after", "X"}, false, 1, "cannot write ", ": No space left on device", 0, ENOSPC},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Files, InPlaceFailure, testing::ValuesIn(kRefusedCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(InPlace, standardInputOrNoFileIsAUsageError) {
    for (const auto &args : std::vector<std::vector<std::string>>{{"insert", "--in-place"},
                                                                  {"insert", "--in-place", "-"}}) {
        const CliResult result = runCli(args, "a\n");
        // Whether there is no file at all or only "-", in-place editing is refused with the usage
        // status 64 and nothing on standard output.
        EXPECT_EQ(result.exitCode, 64);
        EXPECT_EQ(result.out, "");
    }
}

TEST(NonBlockingInput, isWaitedOnUntilItEnds) {
    // The two parts of input join into one text, so the unterminated b runs into c and the output
    // has three lines, not four.
    const CliResult result = runCliOnNonBlockingInput({"insert"}, "a\nb", "c\nd\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "1a\n2bc\n3d\n");
    EXPECT_EQ(result.err, "In all: 3  Added: 3\n");
}

struct MessageCase {
    const char *name;
    std::vector<std::string> args;
    std::string firstLine; // of standard error
};

std::ostream &operator<<(std::ostream &out, const MessageCase &c) {
    return out << c.name;
}

class UsageMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(UsageMessages, sayWhatIsAllowed) {
    const MessageCase &c = GetParam();
    const CliResult result = runCli(c.args, "a\n");
    EXPECT_EQ(result.exitCode, 64);
    EXPECT_EQ(result.out, "");
    // Only the first line of standard error is compared exactly; the usage text after it is only
    // checked for containing "usage:".
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.firstLine);
    EXPECT_NE(result.err.find("usage:"), std::string::npos);
}

// Two hundred characters, longer than the sixty that a quoted value is cut to.
const std::string kLongText(200, 'w');

// clang-format off
const MessageCase kMessageCases[] = {
    {"badMode", {"insert", "--mode", "bogus"}, "tallyline-cli: --mode: \"bogus\" is not one of norepeat, repeat, inversion"},
    {"modeByNumber", {"replace", "--mode", "2"}, "tallyline-cli: --mode: \"2\" is not one of norepeat, repeat, inversion"},
    {"badNumbering", {"update", "--numbering", "twice"}, "tallyline-cli: --numbering: \"twice\" is not one of once, column, row"},
    {"badFindMode", {"update", "--find-mode", "Repeat"}, "tallyline-cli: --find-mode: \"Repeat\" is not one of norepeat, repeat, inversion"},
    {"unknownCommand", {"bogus"}, "tallyline-cli: unknown command \"bogus\"; the commands are generate, estimate, insert, replace, update"},
    {"unknownOption", {"insert", "--bogus"}, "tallyline-cli: unexpected argument '--bogus'"},
    {"unknownOptionBeforeCommand", {"--bogus", "insert"}, "tallyline-cli: unexpected argument '--bogus'"},
    {"missingValue", {"insert", "--position"}, "tallyline-cli: --position needs a value"},
    {"unknownOptions", {"insert", "--bogus", "-", "--y"}, "tallyline-cli: unexpected arguments '--bogus', '--y'"},
    {"valueForAFlag", {"insert", "--add=maybe"}, "tallyline-cli: --add takes no value"},
    {"noCommand", {}, "tallyline-cli: a command is needed"},
    {"longUnknownCommandIsCut", {kLongText}, "tallyline-cli: unknown command \"" + std::string(60, 'w') + "\u2026\"; the commands are generate, estimate, insert, replace, update"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Choices, UsageMessages, testing::ValuesIn(kMessageCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FieldMessages, aLongFieldIsCutToSixtyCharacters) {
    // The value starts with a two-byte character. The cut keeps it plus 59 nines and appends an
    // ellipsis, so the limit counts characters, not bytes.
    const std::string field = "\u044f" + std::string(100, '9');
    const CliResult result = runCli({"insert", "--from", field}, "a\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "tallyline-cli: from: \"\u044f" + std::string(59, '9') +
                              "\u2026\" is not a whole number\n");
}

} // namespace
