#pragma once

#include <CLI/CLI.hpp>

namespace tally::cli {

// Each adds its command to the program with the options that set its parameters and the run
// that follows a successful parse. A run throws RunError (a bad field) or StreamError.
void addGenerateCommand(CLI::App &program);
void addEstimateCommand(CLI::App &program);
void addInsertCommand(CLI::App &program);
void addReplaceCommand(CLI::App &program);
void addUpdateCommand(CLI::App &program);

} // namespace tally::cli
