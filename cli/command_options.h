#pragma once

#include "counter_fields.h"
#include "counter_modes.h"
#include "line_runs.h"
#include "text_part.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tally::cli {

// The options of the commands, each bound to the run parameter it sets; the help lists them
// from here, with their defaults as the texts the window holds.

// A text option whose default is the value `target` holds now.
CLI::Option *addTextOption(CLI::App &command, const std::string &name, std::string &target,
                           const std::string &meaning);

CLI::Option *addEndModeOption(CLI::App &command, const std::string &name, CounterEndMode &target,
                              const std::string &meaning);
CLI::Option *addNumberingOption(CLI::App &command, NumberingMode &target);
// The names an option of the two above takes, and the one it takes by default; nothing for
// other options.
std::vector<std::string> optionValues(const CLI::Option &option);
std::string optionDefault(const CLI::Option &option);

// --from, --to, --step, --mode, --zeros, --repeat, each after `prefix` ("find-", ...).
void addCounterOptions(CLI::App &command, const std::string &prefix, CounterFields &fields,
                       const std::string &whose);

// The FILE operands and --in-place of a line command; read once the command line is parsed.
std::shared_ptr<FileOperands> addFileOperands(CLI::App &command, const std::string &meaning);

// Where the number goes and how it is framed: the same options for the three line commands.
template <typename Params> void addPlacementOptions(CLI::App &command, Params &params) {
    addTextOption(command, "--position", params.position,
                  "character position of the number; \"0\" is the end of the line");
    addTextOption(command, "--after", params.afterText,
                  "put the number behind this text instead of at the position");
    addTextOption(command, "--skip", params.skip, "occurrences of the after text to pass over");
    addTextOption(command, "--add-text", params.addText,
                  "frame for the number; the tag stands for the number");
    command.add_flag("--add", params.addEnabled, "use the add text");
    addTextOption(command, "--tag", params.addTag, "the tag in the add text");
    command.add_flag("--regex", params.regex,
                     "--after and replace's --search are regular expressions (RE2 syntax); "
                     "the number goes behind the after match, and replaces the search "
                     "pattern's first group, else its whole match");
}

// --lines and --columns: the part of the text a line command works on, as given.
struct PartOptions {
    std::string lines;
    std::string columns;
};
void addPartOptions(CLI::App &command, PartOptions &options);
// The part the options name, or nothing for the whole text; a FieldError when one is not a
// range.
std::optional<TextPart> textPartOf(const PartOptions &options);

} // namespace tally::cli
