#pragma once

#include <CLI/CLI.hpp>

#include <memory>

namespace tally::cli {

inline constexpr const char *kProgram = "tallyline-cli";

// The program's commands with their options: what the parser reads and --help, the bash
// completion and the manual page's option list show.
void describeProgram(CLI::App &program, const std::shared_ptr<CLI::Formatter> &formatter);

} // namespace tally::cli
