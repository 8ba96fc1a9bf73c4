/*
 * Runs the in-place mode of the insert command under difficult conditions and checks that a file
 * is either fully rewritten or left byte for byte as it was, with no temporary file left in its
 * folder. Parameterized tables cover refusals of unwritable, foreign-owned, hard-linked and
 * non-regular operands, as well as operands that name one file several ways. Other cases cover
 * signals and outside changes that arrive mid-write, a file-size limit, an output that is also an
 * input, and ACL and extended attributes. Child forks the program directly, so a test can stop it
 * once its temporary file appears, act, resume it and read its status.
 */
#include "cli_runner.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>

namespace {

// Two lines ending in X; a successful insert turns them into 1aX and 2bX.
const std::string kOld = "aX\nbX\n";

// Any name in the folder beyond `kept`: a temporary file left behind.
std::vector<std::string> leftBeside(const Folder &folder, std::vector<std::string> kept) {
    std::vector<std::string> left;
    for (const std::string &name : folder.names()) {
        if (std::find(kept.begin(), kept.end(), name) == kept.end())
            left.push_back(name);
    }
    return left;
}

// An operand the program must refuse, together with how to make it, any extra options and the
// expected message.
struct RefusalCase {
    const char *name;
    // Prepares the folder's file "lines" and returns the operand that names it.
    std::function<std::string(const Folder &)> prepare;
    std::vector<std::string> options;
    bool needsRoot; // the file belongs to another user
    // The message after "tallyline-cli: ", with "%" where the operand goes.
    std::string message;
};

std::ostream &operator<<(std::ostream &out, const RefusalCase &c) {
    return out << c.name;
}

// Puts the operand where the first "%" stands; each message in the table holds exactly one.
std::string withOperand(std::string message, const std::string &operand) {
    message.replace(message.find('%'), 1, operand);
    return message;
}

// Returns a preparer that writes kOld to "lines" with the given mode. Under root it also gives the
// file to owner: kNobody unless another is passed, and an owner of 0 makes it root's.
std::function<std::string(const Folder &)> userFile(mode_t mode, uid_t owner = kNobody) {
    return [mode, owner](const Folder &folder) {
        const std::string path = folder.write("lines", kOld, mode);
        if (geteuid() == 0) {
            EXPECT_EQ(chown(path.c_str(), owner, owner), 0);
        }
        return path;
    };
}

class InPlaceRefusal : public testing::TestWithParam<RefusalCase> {};

// Run as the user nobody where the tests run as root. The refused file keeps every byte, no
// temporary file stays, the status says it failed, and the next file still gets its run.
TEST_P(InPlaceRefusal, leavesTheFileAndSaysWhy) {
    const RefusalCase &c = GetParam();
    if (c.needsRoot && geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    Folder folder, other;
    // Both folders are open to everyone, so the unprivileged run is kept out only by the file
    // itself, never by its folder.
    chmod(folder.path().c_str(), 0777);
    chmod(other.path().c_str(), 0777);
    const std::string operand = c.prepare(folder);
    // The second operand is an ordinary 0644 file in the other folder; its numbering, 1aX and 2bX,
    // shows the run goes on after the refusal.
    const std::string next = userFile(0644)(other);
    std::vector<std::string> args{"insert", "--in-place"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(operand);
    args.push_back(next);
    CliStreams streams;
    streams.unprivileged = true;
    // Standard input holds kOld too, so the /dev/stdin and /dev/fd/0 operands have content to read
    // and are refused only for not being regular files.
    const CliResult result = runCliWith(args, kOld, streams);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "tallyline-cli: " + withOperand(c.message, operand) + "\n" + next +
                              ": In all: 2  Added: 2\n");
    EXPECT_EQ(folder.read("lines"), kOld);
    // "other name" is the second link made by the hard-link case and belongs there; any other name
    // would be a leftover temporary file.
    EXPECT_EQ(leftBeside(folder, {"lines", "other name"}), std::vector<std::string>{});
    EXPECT_EQ(other.read("lines"), "1aX\n2bX\n");
}

// Makes "lines" plus a second name for it, giving the file two hard links, and returns the first
// name.
std::string hardLinked(const Folder &folder) {
    const std::string path = userFile(0644)(folder);
    EXPECT_EQ(link(path.c_str(), folder.file("other name").c_str()), 0);
    return path;
}

// clang-format off
const RefusalCase kRefusalCases[] = {
    {"readOnlyFile", userFile(0444), {}, false,
     "cannot edit % in place: the file is not writable: Permission denied"},
    {"anotherUsersFileInAWritableFolder", userFile(0644, 0), {}, true,
     "cannot edit % in place: the file is not writable: Permission denied"},
    {"anotherUsersWritableFileKeepsItsOwner", userFile(0666, 0), {}, true,
     "cannot keep the owner and group of %: Operation not permitted"},
    {"hardLinks", hardLinked, {}, false,
     "cannot edit % in place: it has 2 names (hard links), and the others would keep the old "
     "text; --split-hard-links allows it"},
    {"standardInputByItsDeviceName", [](const Folder &folder) { userFile(0644)(folder); return std::string("/dev/stdin"); }, {}, false,
     "cannot edit % in place: not a regular file"},
    {"aDescriptorOfTheProcess", [](const Folder &folder) { userFile(0644)(folder); return std::string("/dev/fd/0"); }, {}, false,
     "cannot edit % in place: not a regular file"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Files, InPlaceRefusal, testing::ValuesIn(kRefusalCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(InPlaceConsent, splitsHardLinksWhenAsked) {
    Folder folder;
    const std::string path = hardLinked(folder);
    const CliResult result = runCli({"insert", "--in-place", "--split-hard-links", path});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(folder.read("lines"), "1aX\n2bX\n");
    // Only "lines" gets the numbered text; the other name still shows the old text, so after
    // --split-hard-links the two names refer to separate files.
    EXPECT_EQ(folder.read("other name"), kOld);
}

struct OperandsCase {
    const char *name;
    std::vector<std::string> operands; // names in the folder; "lines" is the file
};

std::ostream &operator<<(std::ostream &out, const OperandsCase &c) {
    return out << c.name;
}

class DistinctFiles : public testing::TestWithParam<OperandsCase> {};

TEST_P(DistinctFiles, areEachNumberedOnce) {
    const OperandsCase &c = GetParam();
    Folder folder;
    folder.write("lines", kOld);
    ASSERT_EQ(symlink("lines", folder.file("link").c_str()), 0);
    std::vector<std::string> args{"insert", "--in-place"};
    // Operands starting with "/" stay as given and the rest are joined to the folder path, so
    // "./lines" becomes a second spelling of the same file.
    for (const std::string &operand : c.operands)
        args.push_back(operand.front() == '/' ? operand : folder.file(operand));
    const CliResult result = runCli(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Only one summary appears, under the first operand's name, and the numbers are put on once
    // (1aX, not 11aX). Together these show that later operands naming the same file, by any
    // spelling or link, are skipped.
    EXPECT_EQ(result.err, args[2] + ": In all: 2  Added: 2\n");
    EXPECT_EQ(folder.read("lines"), "1aX\n2bX\n");
}

// clang-format off
const OperandsCase kOperandsCases[] = {
    {"sameNameTwice", {"lines", "lines"}},
    {"twoSpellings", {"lines", "./lines"}},
    {"linkAndItsTarget", {"link", "lines"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Files, DistinctFiles, testing::ValuesIn(kOperandsCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The run of a child whose standard output and error go to files of the test.
class Child {
public:
    // When fork returns nonzero (in the parent, or when fork fails) the constructor returns at
    // once. Everything after runs only in the child, which sets up its descriptors, signals and
    // size limit and then replaces itself with the program.
    Child(const std::vector<std::string> &args, const std::string &outPath, int outFlags,
          rlim_t fileSizeLimit = RLIM_INFINITY)
        : m_errPath(outPath + ".err") {
        m_pid = fork();
        if (m_pid != 0)
            return;
        // outFlags decide whether standard output creates, appends to or keeps an existing file;
        // standard error always goes to outPath plus ".err", truncated.
        const int out = open(outPath.c_str(), outFlags, 0644);
        const int err = open(m_errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = open("/dev/null", O_RDONLY);
        // Standard input reads /dev/null and is empty.
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        // As a shell leaves them: every signal at its default, the limit as set.
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ, SIGPIPE})
            std::signal(signal, SIG_DFL);
        // Soft and hard limits are set alike; RLIM_INFINITY leaves file sizes unlimited, while
        // FileSizeLimit passes 4096 bytes.
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::vector<char *> argv{const_cast<char *>(TALLY_CLI_PATH)};
        for (const std::string &arg : args)
            argv.push_back(const_cast<char *>(arg.c_str()));
        argv.push_back(nullptr);
        execv(TALLY_CLI_PATH, argv.data());
        // Reached only when execv fails; 127 is the status a shell gives for a program it cannot
        // run.
        _exit(127);
    }
    ~Child() {
        if (m_pid > 0 && !m_ended) {
            resume(); // a child left stopped would never end
            wait();
        }
        // The output file stays with the folder; only the error file this class named is removed.
        std::remove(m_errPath.c_str());
    }

    // Stops the child once a temporary file shows in the folder; false when the run ended
    // first.
    bool stopWhileWriting(const Folder &folder, const std::string &file) {
        for (;;) {
            // Exactly one name beyond the operand and the two output files means the run has
            // created its temporary file.
            if (leftBeside(folder, {file, "out", "out.err"}).size() == 1) {
                kill(m_pid, SIGSTOP);
                return true;
            }
            // WNOHANG checks without blocking; if the child has already ended, its status is kept
            // and m_ended set, so wait() does not reap it again.
            if (waitpid(m_pid, &m_status, WNOHANG) == m_pid) {
                m_ended = true;
                return false;
            }
            // Polls every 200 microseconds, so the child is caught early in its write of about 50
            // MB.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    void signal(int number) { kill(m_pid, number); }
    void resume() { kill(m_pid, SIGCONT); }
    // The status as a shell reports it: 128 + the signal for a child ended by one.
    int wait() {
        if (!m_ended)
            waitpid(m_pid, &m_status, 0);
        m_ended = true;
        // A child killed by SIGINT reports 130 and one killed by SIGTERM 143, as the signal table
        // expects.
        return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : 128 + WTERMSIG(m_status);
    }
    std::string err() const {
        std::ifstream in(m_errPath, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string m_errPath;
    // Stays -1 if fork fails, so the destructor then neither resumes nor waits.
    pid_t m_pid = -1;
    int m_status = 0;
    // Set once the child is reaped, so neither wait() nor the destructor waits for it twice.
    bool m_ended = false;
};

// Long enough that the run can be caught while it writes.
std::string largeText() {
    // 2,000,000 lines of 25 bytes each, 50,000,000 bytes in all.
    std::string text;
    for (int line = 0; line < 2000000; ++line)
        text += "a line of the large text\n";
    return text;
}

const std::string &largeOld() {
    // Built on first use and kept, so every test shares one copy instead of rebuilding 50 MB.
    static const std::string text = largeText();
    return text;
}

struct SignalCase {
    const char *name;
    int signal;
    int status;
};

std::ostream &operator<<(std::ostream &out, const SignalCase &c) {
    return out << c.name;
}

class InPlaceSignals : public testing::TestWithParam<SignalCase> {};

TEST_P(InPlaceSignals, removeTheTemporaryFileAndEndAsTheSignalSays) {
    const SignalCase &c = GetParam();
    Folder folder;
    const std::string path = folder.write("large", largeOld());
    Child child({"insert", "--in-place", path}, folder.file("out"), O_WRONLY | O_CREAT);
    // Fails the test if the run finishes before its temporary file is seen.
    ASSERT_TRUE(child.stopWhileWriting(folder, "large"));
    // Sent while the child is stopped; once resumed, the child handles it. The status must then be
    // 128 plus the signal, and the file must still hold the old text.
    child.signal(c.signal);
    child.resume();
    EXPECT_EQ(child.wait(), c.status);
    EXPECT_EQ(folder.read("large"), largeOld());
    EXPECT_EQ(leftBeside(folder, {"large", "out", "out.err"}), std::vector<std::string>{});
}

// clang-format off
const SignalCase kSignalCases[] = {
    {"interrupt", SIGINT, 130},
    {"terminate", SIGTERM, 143},
    {"hangUp", SIGHUP, 129},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Files, InPlaceSignals, testing::ValuesIn(kSignalCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct ChangeCase {
    const char *name;
    // What another program does to the file while the run writes.
    std::function<void(const Folder &)> change;
    std::function<std::string()> expected; // the file afterwards
};

std::ostream &operator<<(std::ostream &out, const ChangeCase &c) {
    return out << c.name;
}

class ChangedDuringTheRun : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedDuringTheRun, isLeftAsTheOtherProgramMadeIt) {
    const ChangeCase &c = GetParam();
    Folder folder;
    const std::string path = folder.write("large", largeOld());
    Child child({"insert", "--in-place", path}, folder.file("out"), O_WRONLY | O_CREAT);
    ASSERT_TRUE(child.stopWhileWriting(folder, "large"));
    // The other program acts while the child is stopped partway through writing its temporary
    // file.
    c.change(folder);
    child.resume();
    EXPECT_EQ(child.wait(), 1);
    EXPECT_EQ(child.err(), "tallyline-cli: cannot edit " + path +
                               " in place: another program changed or replaced it during the "
                               "run; it is left as that program made it\n");
    // The file keeps the other program's content: "new\n" after the rename, or the old text plus
    // "more\n" after the append.
    EXPECT_EQ(folder.read("large"), c.expected());
    EXPECT_EQ(leftBeside(folder, {"large", "out", "out.err"}), std::vector<std::string>{});
}

// clang-format off
const ChangeCase kChangeCases[] = {
    {"replacedByRename", [](const Folder &folder) {
         folder.write("new", "new\n");
         // rename puts a different file in place under the same name.
         rename(folder.file("new").c_str(), folder.file("large").c_str());
     }, [] { return std::string("new\n"); }},
    {"appendedTo", [](const Folder &folder) {
         std::ofstream(folder.file("large"), std::ios::app) << "more\n";
     }, [] { return largeOld() + "more\n"; }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Files, ChangedDuringTheRun, testing::ValuesIn(kChangeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Past the file-size limit a write fails with its message instead of killing the program:
// the file stays, and the next one still runs.
TEST(FileSizeLimit, failsTheFileWithAMessage) {
    Folder folder;
    const std::string large = folder.write("large", std::string(100000, 'x') + "\n");
    const std::string small = folder.write("small", "s\n");
    // The 4096-byte limit is far below the 100,001 bytes the large file needs, so its write fails,
    // while the small file's 3 bytes fit.
    Child child({"insert", "--in-place", large, small}, folder.file("out"), O_WRONLY | O_CREAT,
                4096);
    // Status 1 reports the failed file, even though the small file then succeeds.
    EXPECT_EQ(child.wait(), 1);
    EXPECT_EQ(child.err(), "tallyline-cli: cannot write " + large + ": File too large\n" + small +
                               ": In all: 1  Added: 1\n");
    EXPECT_EQ(folder.read("large"), std::string(100000, 'x') + "\n");
    EXPECT_EQ(folder.read("small"), "1s\n");
    EXPECT_EQ(leftBeside(folder, {"large", "small", "out", "out.err"}), std::vector<std::string>{});
}

// `insert f >> f` would read its own output and never end.
TEST(OutputAmongInputs, isRefusedBeforeAnyLine) {
    Folder folder;
    const std::string path = folder.write("out", kOld);
    // Standard output appends to the very file given as the input operand.
    Child child({"insert", path}, path, O_WRONLY | O_APPEND);
    EXPECT_EQ(child.wait(), 1);
    EXPECT_EQ(child.err(), "tallyline-cli: " + path + ": the input is also standard output\n");
    // The file keeps its bytes, so nothing was written before the refusal.
    EXPECT_EQ(folder.read("out"), kOld);
}

// An ACL that keeps the owning group read-only, with a named user allowed to write: the new
// file grants exactly the same, and other attributes come along.
TEST(InPlaceAttributes, keepTheAclAndExtendedAttributes) {
    Folder folder;
    const std::string path = folder.write("lines", kOld, 0640);
    // Packs one entry as an 8-byte record: a 2-byte tag, 2-byte permissions and a 4-byte id, each
    // copied in host byte order.
    const auto entry = [](std::uint16_t tag, std::uint16_t permissions, std::uint32_t id) {
        std::string bytes(8, '\0');
        std::memcpy(&bytes[0], &tag, 2);
        std::memcpy(&bytes[2], &permissions, 2);
        std::memcpy(&bytes[4], &id, 4);
        return bytes;
    };
    constexpr std::uint32_t kAnyone = 0xffffffff;
    std::string acl("\x02\0\0\0", 4);
    acl += entry(0x01, 6, kAnyone) + entry(0x02, 6, kNobody) + entry(0x04, 4, kAnyone) +
           entry(0x10, 6, kAnyone) + entry(0x20, 0, kAnyone);
    // Either attribute may be unsupported where the test folder lives; the test is then skipped
    // rather than failed.
    if (setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
        setxattr(path.c_str(), "user.origin", "kept", 4, 0) != 0)
        GTEST_SKIP() << "no ACLs or user attributes here: " << std::strerror(errno);
    struct stat before {};
    stat(path.c_str(), &before);

    const CliResult result = runCli({"insert", "--in-place", path});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(folder.read("lines"), "1aX\n2bX\n");
    char value[256];
    // 256 bytes holds the 44-byte ACL built above: a 4-byte header and five 8-byte entries.
    const ssize_t aclSize = getxattr(path.c_str(), "system.posix_acl_access", value, sizeof value);
    // A failed getxattr returns -1; clamping it to 0 makes the comparison fail against an empty
    // string instead of sizing a string from a negative value.
    EXPECT_EQ(std::string(value, static_cast<std::size_t>(std::max<ssize_t>(aclSize, 0))), acl);
    const ssize_t userSize = getxattr(path.c_str(), "user.origin", value, sizeof value);
    EXPECT_EQ(std::string(value, static_cast<std::size_t>(std::max<ssize_t>(userSize, 0))), "kept");
    struct stat after {};
    stat(path.c_str(), &after);
    // The whole st_mode, file type included, must match what it was before the run.
    EXPECT_EQ(after.st_mode, before.st_mode);
}

} // namespace
