#include "command_line.h"
#include "commands.h"
#include "run_error.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kExitFieldError = 2;
constexpr int kExitUsage = 64;

const char *const kUsage =
    "usage: tallyline-cli generate [--count N] [--start-tag TEXT] [--end-tag TEXT] TEMPLATE\n"
    "       tallyline-cli estimate [--start-tag TEXT] TEMPLATE\n"
    "       tallyline-cli insert [options] < LINES\n"
    "       tallyline-cli replace [options] < LINES\n"
    "       tallyline-cli update [options] < LINES\n";

struct Command {
    const char *name;
    int (*run)(const std::vector<std::string> &);
};

const Command kCommands[] = {
    {"generate", tally::cli::generateCommand}, {"estimate", tally::cli::estimateCommand},
    {"insert", tally::cli::insertCommand},     {"replace", tally::cli::replaceCommand},
    {"update", tally::cli::updateCommand},
};

int usage(const char *problem) {
    if (problem)
        std::fprintf(stderr, "tallyline-cli: %s\n", problem);
    std::fputs(kUsage, stderr);
    return kExitUsage;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2)
        return usage("missing command");
    for (const Command &command : kCommands) {
        if (std::strcmp(argv[1], command.name) != 0)
            continue;
        try {
            return command.run(std::vector<std::string>(argv + 2, argv + argc));
        } catch (const tally::cli::UsageError &error) {
            return usage(error.what());
        } catch (const tally::RunError &error) {
            std::fprintf(stderr, "tallyline-cli: %s\n", error.what());
            return kExitFieldError;
        } catch (const std::bad_alloc &) {
            std::fprintf(stderr, "tallyline-cli: out of memory\n");
            return kExitFieldError;
        }
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    return usage((std::string("unknown command '") + argv[1] + "'").c_str());
}
