/*
 * Starts the command-line program in a child process with posix_spawn and collects its exit code,
 * standard output and standard error. runCliWith is the general path, with standard output and
 * error sent to temporary files that are read back once the child has been waited for. The other
 * two runners feed a non-blocking pipe as standard input, or read standard error from a pipe or
 * raw terminal while the child runs. Temporary paths, argument vectors and environment vectors
 * come from the helpers below; each vector points into strings the caller must keep alive until
 * the spawn is done.
 */
#include "cli_runner.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <pty.h>
#include <sched.h>
#include <spawn.h>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The unique name comes from mkstemp, and the file it creates is removed again at once. The role
// suffix gives each stream of one run its own path, e.g. "/tmp/tallyline-cli-test-a1B2c3.out".
std::string tempPath(const char *role) {
    char path[] = "/tmp/tallyline-cli-test-XXXXXX";
    // Only a name is wanted here; the file under the suffixed name is created later, by the
    // program's redirection or by the caller.
    const int fd = mkstemp(path);
    if (fd >= 0) {
        close(fd);
        std::remove(path);
    }
    return std::string(path) + "." + role;
}

// A file that was never created gives an empty string, so a run whose output led elsewhere has an
// empty `out`.
std::string slurp(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The program followed by `args`, ending in a null, for posix_spawn; points into `copies`.
std::vector<char *> argumentVector(std::string &program, std::vector<std::string> &copies) {
    // posix_spawn wants a mutable char* for each argument, so the strings must outlive the
    // returned vector.
    std::vector<char *> argv{program.data()};
    for (auto &arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    return argv;
}

// The wait blocks until the child ends, so this must come after any feeding or reading the child
// depends on.
int exitCodeOf(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    // This follows the shell's convention: a child killed by SIGPIPE (13) gives 141.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Both ends of a pipe, or of a raw pseudo-terminal that passes every byte unchanged.
bool openErrorStream(ErrorStream errorStream, int &reading, int &writing) {
    // A pipe's first end is the reading one.
    if (errorStream == ErrorStream::Pipe) {
        int ends[2];
        if (pipe(ends) != 0)
            return false;
        reading = ends[0];
        writing = ends[1];
        return true;
    }
    // A raw mode set at opening keeps the line discipline from translating newlines or echoing, so
    // the bytes read are exactly the bytes written.
    termios raw{};
    cfmakeraw(&raw);
    return openpty(&reading, &writing, nullptr, &raw, nullptr) == 0;
}

// Reads until every writer has gone: the end of a pipe, EIO on a terminal.
std::string readAll(int fd) {
    std::string text;
    char block[4096];
    for (;;) {
        // An EINTR read is retried. Any other failure ends the text, including the EIO a
        // terminal's master side reports once the program has closed its side.
        const ssize_t got = read(fd, block, sizeof block);
        if (got > 0)
            text.append(block, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            return text;
    }
}

// The test's environment and `extra` ("NAME=value" entries), ending in a null; points into
// `extra`.
std::vector<char *> environmentWith(std::vector<std::string> &extra) {
    // The entries from environ are borrowed and not copied. An entry in `extra` whose name is also
    // in environ appears twice.
    std::vector<char *> environment;
    for (char **entry = environ; *entry; ++entry)
        environment.push_back(*entry);
    for (auto &entry : extra)
        environment.push_back(entry.data());
    environment.push_back(nullptr);
    return environment;
}

// What makes the output misbehave: the preloaded shim and its settings.
std::vector<std::string> outputShimSettings(const CliStreams &streams) {
    // With every setting at zero, the shim is left out and the program runs unaltered.
    if (streams.writeAtMost == 0 && streams.closeErrno == 0 && streams.fileSyncErrno == 0 &&
        streams.fileCloseErrno == 0)
        return {};
    // Once any setting is asked for, all four are passed, with zero for the ones left unchanged.
    return {std::string("LD_PRELOAD=") + TALLY_OUTPUT_SHIM_PATH,
            "TALLY_SHIM_WRITE_MAX=" + std::to_string(streams.writeAtMost),
            "TALLY_SHIM_CLOSE_ERRNO=" + std::to_string(streams.closeErrno),
            "TALLY_SHIM_FILE_SYNC_ERRNO=" + std::to_string(streams.fileSyncErrno),
            "TALLY_SHIM_FILE_CLOSE_ERRNO=" + std::to_string(streams.fileCloseErrno)};
}

} // namespace

// The default streams are text on standard input, a file on standard output, SIGPIPE at its
// default and no shim.
CliResult runCli(const std::vector<std::string> &args, const std::string &input) {
    return runCliWith(args, input, {});
}

CliResult runCliWith(const std::vector<std::string> &args, const std::string &input,
                     const CliStreams &streams) {
    // The input file is written even when standard input is a directory or closed. It is simply
    // not opened in those cases.
    const std::string inPath = tempPath("in"), outPath = tempPath("out"), errPath = tempPath("err");
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the child, in order, after the fork and before exec; the parent's
    // descriptors stay as they were.
    switch (streams.input) {
    case CliStreams::Input::Text:
        posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
        break;
    case CliStreams::Input::Directory:
        posix_spawn_file_actions_addopen(&actions, 0, "/", O_RDONLY, 0);
        break;
    case CliStreams::Input::Closed:
        posix_spawn_file_actions_addclose(&actions, 0);
        break;
    }
    // These ends are kept only for the ClosedPipe case; with -1 left in them, the closing loop
    // after the spawn skips them.
    int pipeEnds[2] = {-1, -1};
    switch (streams.output) {
    case CliStreams::Output::File:
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        break;
    case CliStreams::Output::DevFull:
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        break;
    case CliStreams::Output::Closed:
        posix_spawn_file_actions_addclose(&actions, 1);
        break;
    case CliStreams::Output::ClosedPipe:
        // Nobody reads: the reading end is closed before the program writes.
        if (pipe(pipeEnds) == 0) {
            // In the child, the writing end becomes descriptor 1 and both originals are closed.
            // Once the parent closes its copies below, no reader is left.
            posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
            posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
            posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
        }
        break;
    }
    // Standard error always goes to a file, whichever output is chosen.
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::string program = TALLY_CLI_PATH;
    std::vector<std::string> copies(args);
    // setpriv drops root's identity and then runs the program with the same arguments. When the
    // tests are not run as root, the flag is ignored.
    if (streams.unprivileged && geteuid() == 0) {
        copies.insert(copies.begin(),
                      {"--reuid=65534", "--regid=65534", "--clear-groups", "--", program});
        program = "/usr/bin/setpriv";
    }
    std::vector<char *> argv = argumentVector(program, copies);

    std::vector<std::string> settings = outputShimSettings(streams);
    std::vector<char *> environment = environmentWith(settings);

    // An ignored signal stays ignored across exec, and a limit is inherited: both are set
    // for the spawn alone. SIGXFSZ is ignored so that a write past the limit fails instead.
    const auto previousSigpipe = signal(SIGPIPE, streams.ignoreSigpipe ? SIG_IGN : SIG_DFL);
    const auto previousSigxfsz = signal(SIGXFSZ, streams.fileSizeLimit ? SIG_IGN : SIG_DFL);
    rlimit previousLimit{};
    // The current limit is saved first so that the parent's own limit can be put back right after
    // the spawn.
    getrlimit(RLIMIT_FSIZE, &previousLimit);
    if (streams.fileSizeLimit) {
        rlimit limit = previousLimit;
        // Only the soft limit changes; the hard limit stays as it was, so restoring it later is
        // allowed.
        limit.rlim_cur = static_cast<rlim_t>(streams.fileSizeLimit);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    CliResult result;
    pid_t pid = 0;
    // If the spawn fails, exitCode stays -1, and out and err hold whatever the files contain,
    // normally nothing.
    const bool spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environment.data()) == 0;
    // Restoring the limit and signals in the reverse order of setting them keeps this test
    // process's own writes from failing or being silently ignored.
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    signal(SIGXFSZ, previousSigxfsz);
    signal(SIGPIPE, previousSigpipe);
    // The parent's pipe ends close here, before the wait, so the child is left as the only holder
    // of the writing end and finds no reader.
    for (int end : pipeEnds) {
        if (end >= 0)
            close(end);
    }
    // The output files are only read after the wait, when the child can no longer be writing them.
    if (spawned)
        result.exitCode = exitCodeOf(pid);
    posix_spawn_file_actions_destroy(&actions);
    result.out = slurp(outPath);
    result.err = slurp(errPath);
    for (const auto &path : {inPath, outPath, errPath})
        std::remove(path.c_str());
    return result;
}

// If the pipe cannot be made, the result is the default one, with exit code -1.
CliResult runCliOnNonBlockingInput(const std::vector<std::string> &args, const std::string &first,
                                   const std::string &second) {
    const std::string outPath = tempPath("out"), errPath = tempPath("err");
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    // O_NONBLOCK is a flag of the open file description, so the child's standard input, duplicated
    // from this end, is non-blocking as well.
    fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::string program = TALLY_CLI_PATH;
    std::vector<std::string> copies(args);
    std::vector<char *> argv = argumentVector(program, copies);
    pid_t pid = 0;
    const bool spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent never reads, so only the child's copy of the reading end remains open.
    close(ends[0]);
    CliResult result;
    if (spawned) {
        // The second part is sent only if the first went in whole.
        if (write(ends[1], first.data(), first.size()) == static_cast<ssize_t>(first.size())) {
            // The pipe empties when the program has read it; its next read finds nothing.
            int waiting = 1;
            while (ioctl(ends[1], FIONREAD, &waiting) == 0 && waiting > 0)
                sched_yield();
            // A failed second write is reported through `err`, ahead of the program's own standard
            // error, which is appended below.
            if (write(ends[1], second.data(), second.size()) < 0)
                result.err = "write failed";
        }
        // Closing the writing end gives the program end-of-file after the second part; the wait
        // then follows.
        close(ends[1]);
        result.exitCode = exitCodeOf(pid);
    } else {
        close(ends[1]);
    }
    result.out = slurp(outPath);
    result.err += slurp(errPath);
    for (const auto &path : {outPath, errPath})
        std::remove(path.c_str());
    return result;
}

// `err` is filled only if the child was spawned; otherwise the result is the default one.
CliResult runCliShowingProgress(const std::vector<std::string> &args, ErrorStream errorStream) {
    CliResult result;
    int reading = -1, writing = -1;
    if (!openErrorStream(errorStream, reading, writing))
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // Only standard error goes to the chosen stream, so everything read back is what the program
    // wrote there.
    posix_spawn_file_actions_adddup2(&actions, writing, 2);
    posix_spawn_file_actions_addclose(&actions, reading);
    posix_spawn_file_actions_addclose(&actions, writing);

    // The zero delay lets even a short run draw its progress display.
    std::vector<std::string> noDelay{"TALLYLINE_PROGRESS_DELAY_MS=0"};
    std::vector<char *> environment = environmentWith(noDelay);

    std::string program = TALLY_CLI_PATH;
    std::vector<std::string> copies(args);
    std::vector<char *> argv = argumentVector(program, copies);
    pid_t pid = 0;
    const bool spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environment.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The program must hold the only writing end, so that reading ends with it.
    close(writing);
    if (spawned) {
        // Reading to the end comes before the wait, so a child writing more than the pipe or
        // terminal holds never blocks with nobody reading.
        result.err = readAll(reading);
        result.exitCode = exitCodeOf(pid);
    }
    close(reading);
    return result;
}
