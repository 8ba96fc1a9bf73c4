#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace tally::cli {

// The options of the program's commands as the parser holds them, for what lists them
// outside the program: the bash completion and the manual page.
struct ListedOption {
    std::string name; // "--position"
    bool takesValue = false;
    std::vector<std::string> values; // the only values it takes, when it names them
    std::string meaning;
    std::string byDefault; // as --help shows it; empty for a flag
};

struct ListedCommand {
    std::string name;
    std::string meaning;
    std::vector<ListedOption> options; // --help included
    bool takesFiles = false;
};

std::vector<ListedCommand> listedCommands(const CLI::App &program);

std::string bashCompletion(const std::vector<ListedCommand> &commands);
// A troff OPTIONS section: each command's options with their meaning and default.
std::string manualOptions(const std::vector<ListedCommand> &commands);

} // namespace tally::cli
