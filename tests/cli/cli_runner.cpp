#include "cli_runner.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string tempPath(const char *role) {
    char path[] = "/tmp/tallyline-cli-test-XXXXXX";
    const int fd = mkstemp(path);
    if (fd >= 0) {
        close(fd);
        std::remove(path);
    }
    return std::string(path) + "." + role;
}

std::string slurp(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

CliResult runCli(const std::vector<std::string> &args, const std::string &input) {
    return runCliWith(args, input, {});
}

CliResult runCliWith(const std::vector<std::string> &args, const std::string &input,
                     const CliStreams &streams) {
    const std::string inPath = tempPath("in"), outPath = tempPath("out"), errPath = tempPath("err");
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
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
            posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
            posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
            posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
        }
        break;
    }
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<char *> argv;
    std::string program = TALLY_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies(args);
    for (auto &arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // An ignored signal stays ignored across exec.
    const auto previousSigpipe = signal(SIGPIPE, streams.ignoreSigpipe ? SIG_IGN : SIG_DFL);
    CliResult result;
    pid_t pid = 0;
    const bool spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    signal(SIGPIPE, previousSigpipe);
    for (int end : pipeEnds) {
        if (end >= 0)
            close(end);
    }
    if (spawned) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = slurp(outPath);
    result.err = slurp(errPath);
    for (const auto &path : {inPath, outPath, errPath})
        std::remove(path.c_str());
    return result;
}
