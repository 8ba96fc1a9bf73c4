#include "cli_runner.h"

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
    const std::string inPath = tempPath("in"), outPath = tempPath("out"), errPath = tempPath("err");
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<char *> argv;
    std::string program = TALLY_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies(args);
    for (auto &arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    CliResult result;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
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
