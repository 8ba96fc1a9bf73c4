/*
 * Entry point: installs termination cleanup, builds the command tree through describeProgram, and
 * rejects an unknown first word before CLI11 parses. The arguments are rewritten and handed to
 * parse reversed, because CLI11's vector overload consumes them from the back. Each caught failure
 * maps to an exit status: 64 for usage, 141 for a closed pipe, 1 for stream errors, and 2 for
 * field errors and exhausted memory, while FilesFailed carries its own status.
 */
#include "commands.h"
#include "line_runs.h"
#include "parse_messages.h"
#include "program.h"
#include "run_error.h"
#include "stream_errors.h"
#include "termination_cleanup.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

using tally::cli::kExitFieldError;
using tally::cli::kExitStreamError;
constexpr int kExitUsage = 64;
// What a shell reports for a program ended by SIGPIPE.
constexpr int kExitClosedPipe = 141;

using tally::cli::kProgram;

// The usage of the command that was given, or of every command.
std::string usageAfter(CLI::App &program, const CLI::Formatter &formatter) {
    // Without a filter, only the subcommands that were given are returned; when none was given,
    // the usage of every command is shown.
    std::vector<CLI::App *> commands = program.get_subcommands();
    if (commands.empty())
        commands = program.get_subcommands([](const CLI::App *) { return true; });
    std::string usage;
    for (const CLI::App *command : commands)
        usage += formatter.make_usage(command, std::string(kProgram) + " " + command->get_name());
    return usage + "Run '" + kProgram + " COMMAND --help' to see a command's options.\n";
}

// CLI11 2.1 takes "--after=" as "--after" with its value still to come, so the next argument
// would become the after text; an empty value given that way stays empty.
std::vector<std::string> argumentsLastFirst(int argc, char **argv) {
    std::vector<std::string> arguments;
    bool optionsEnded = false;
    for (int k = 1; k < argc; ++k) {
        std::string argument = argv[k];
        optionsEnded = optionsEnded || argument == "--";
        // Example: "--after=" (8 characters, "=" last) becomes "--after" followed by an empty
        // argument, while "--=" is too short to match. Arguments after "--" are left as they are.
        const bool emptyInlineValue = !optionsEnded && argument.size() > 3 &&
                                      argument.compare(0, 2, "--") == 0 &&
                                      argument.find('=') == argument.size() - 1;
        if (emptyInlineValue) {
            argument.pop_back();
            arguments.push_back(std::move(argument));
            arguments.emplace_back();
        } else {
            arguments.push_back(std::move(argument));
        }
    }
    // Reversed, because CLI11's parse of a vector takes its arguments from the back.
    return {arguments.rbegin(), arguments.rend()};
}

// The first argument when it should name a command and names none.
std::optional<std::string> unknownCommand(CLI::App &program, int argc, char **argv) {
    // An argument that starts with "-" is an option, not a command, so it is left for CLI11 to
    // judge, as is an empty command line.
    if (argc < 2 || argv[1][0] == '-')
        return std::nullopt;
    const std::string name = argv[1];
    std::string names;
    for (const CLI::App *command : program.get_subcommands([](const CLI::App *) { return true; })) {
        if (command->get_name() == name)
            return std::nullopt;
        names += (names.empty() ? "" : ", ") + command->get_name();
    }
    return "unknown command \"" + tally::shortenedFieldText(name) + "\"; the commands are " + names;
}

int fail(int status, const char *message) {
    std::fprintf(stderr, "%s: %s\n", kProgram, message);
    return status;
}

} // namespace

int main(int argc, char **argv) {
    tally::cli::installTerminationCleanup();
    CLI::App program("Produces and renumbers lines of text.", kProgram);
    const auto formatter = std::make_shared<CLI::Formatter>();
    tally::cli::describeProgram(program, formatter);
    // Checked before parsing, so the message can list every command instead of showing CLI11's own
    // error.
    if (const auto unknown = unknownCommand(program, argc, argv)) {
        fail(kExitUsage, unknown->c_str());
        std::fputs(usageAfter(program, *formatter).c_str(), stderr);
        return kExitUsage;
    }
    try {
        std::vector<std::string> arguments = argumentsLastFirst(argc, argv);
        program.parse(arguments);
        return 0;
    } catch (const CLI::ParseError &error) {
        // A zero exit code marks --help or --version; program.exit prints their text and returns
        // that 0.
        if (error.get_exit_code() == 0) // --help, --version
            return program.exit(error);
        fail(kExitUsage, tally::cli::parseErrorMessage(error).c_str());
        std::fputs(usageAfter(program, *formatter).c_str(), stderr);
        return kExitUsage;
    } catch (const tally::cli::FilesFailed &failed) {
        return failed.status();
    } catch (const tally::cli::ClosedPipe &) {
        return kExitClosedPipe;
    } catch (const tally::cli::StreamError &error) {
        return fail(kExitStreamError, error.what());
    } catch (const tally::RunError &error) {
        return fail(kExitFieldError, error.what());
    } catch (const std::bad_alloc &) {
        return fail(kExitFieldError, "out of memory");
    }
}
