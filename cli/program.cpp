/*
 * Sets up the parser before any parsing: help layout, repeated options, --version, exactly one
 * required command, then each command's options.
 */
#include "program.h"

#include "commands.h"

#include <string>

namespace tally::cli {

void describeProgram(CLI::App &program, const std::shared_ptr<CLI::Formatter> &formatter) {
    program.formatter(formatter);
    formatter->label("Usage", "usage");
    formatter->column_width(34);
    // With TakeLast, "--x a --x b" keeps b instead of failing on the repeat.
    program.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    program.set_version_flag("--version", std::string(kProgram) + " " + TALLY_VERSION);
    program.require_subcommand(1);
    addGenerateCommand(program);
    addEstimateCommand(program);
    addInsertCommand(program);
    addReplaceCommand(program);
    addUpdateCommand(program);
}

} // namespace tally::cli
