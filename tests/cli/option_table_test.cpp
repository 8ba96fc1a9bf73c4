// Every option the parser takes reaches each place that lists or writes options: the command's
// --help, the bash completion and the manual page written from the parser at build time, and
// the command line the window copies.
#include "cli_runner.h"
#include "command_text.h"
#include "option_listing.h"
#include "program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string fileText(const char *path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The part of `text` from `begin` up to `end` (or its end).
std::string between(const std::string &text, const std::string &begin, const std::string &end) {
    const std::size_t from = text.find(begin);
    if (from == std::string::npos)
        return {};
    return text.substr(from, text.find(end, from + begin.size()) - from);
}

std::string troffName(const std::string &name) {
    std::string set;
    for (const char c : name)
        set += c == '-' ? std::string("\\-") : std::string(1, c);
    return "\\fB" + set + "\\fR";
}

// Every field away from its default, so that each option is written.
tally::CounterFields changedCounter() {
    return {"3", "9", "2", tally::CounterEndMode::Inversion, "4", "2"};
}
template <typename Params> void changePlacement(Params &params) {
    params.position = "4";
    params.afterText = "x";
    params.skip = "1";
    params.addText = "(<t>)";
    params.addEnabled = true;
    params.addTag = "<t>";
    params.regex = true;
}

// What the window copies for each command, all options changed; update twice, since its find
// counter is left out when any number is found.
std::map<std::string, std::string> copiedCommands() {
    const tally::TextPart part{{2, 5}, tally::PartRange{1, 3}};
    tally::GenerationParams generation;
    generation.lineCount = "3";
    generation.startTag = "<d";
    generation.endTag = "}";
    generation.templateText = "t";
    tally::InsertParams insert;
    changePlacement(insert);
    insert.counter = changedCounter();
    insert.resetAtBreak = true;
    insert.restartAt = "#";
    tally::ReplaceParams replace;
    changePlacement(replace);
    replace.searchText = "s";
    replace.counter = changedCounter();
    replace.numbering = tally::NumberingMode::InRow;
    tally::UpdateParams update;
    changePlacement(update);
    update.deleteMode = true;
    update.find = changedCounter();
    update.replace = changedCounter();
    update.numbering = tally::NumberingMode::InColumn;
    update.restartAt = "#";
    tally::UpdateParams anyNumber = update;
    anyNumber.findAny = true;
    return {{"generate", tally::generateCommand(generation)},
            {"insert", tally::insertCommand(insert, part)},
            {"replace", tally::replaceCommand(replace, part)},
            {"update",
             tally::updateCommand(update, part) + " " + tally::updateCommand(anyNumber, part)}};
}

// The options the completion offers in a command's part of the script, after a blank.
std::string offeredOptions(const std::string &completed) {
    const std::string begin = "options=\"";
    const std::size_t from = completed.find(begin);
    if (from == std::string::npos)
        return {};
    const std::size_t start = from + begin.size();
    return " " + completed.substr(start, completed.find('"', start) - start);
}

// What the window has no field for: the command line's own help and what it does with files.
const std::set<std::string> kNoWindowSetting{"--help", "--in-place", "--split-hard-links",
                                             "--encoding", "--output-encoding"};

bool hasOption(const std::string &commandLine, const std::string &name) {
    return (commandLine + " ").find(" " + name + " ") != std::string::npos ||
           commandLine.find(" " + name + "=") != std::string::npos;
}

TEST(OptionTable, everyOptionReachesEveryListAndTheCopiedCommand) {
    CLI::App program("", tally::cli::kProgram);
    tally::cli::describeProgram(program, std::make_shared<CLI::Formatter>());
    const std::string completion = fileText(TALLY_COMPLETION_PATH);
    const std::string manual = fileText(TALLY_MANUAL_PATH);
    const std::string manualOptions = between(manual, ".SH OPTIONS", "\n.SH ");
    const auto copied = copiedCommands();
    for (const tally::cli::ListedCommand &command : tally::cli::listedCommands(program)) {
        const std::string help = runCli({command.name, "--help"}).out;
        const std::string completed =
            between(completion, "        " + command.name + ")\n", "\n            ;;\n");
        const std::string listed = between(manualOptions, ".SS " + command.name + "\n", ".SS ");
        const auto copy = copied.find(command.name);
        for (const tally::cli::ListedOption &option : command.options) {
            SCOPED_TRACE(command.name + " " + option.name);
            EXPECT_NE(help.find(option.name), std::string::npos) << "--help";
            EXPECT_TRUE(hasOption(offeredOptions(completed), option.name)) << "completion";
            EXPECT_NE(listed.find(troffName(option.name)), std::string::npos) << "manual";
            for (const std::string &value : option.values)
                EXPECT_NE(completed.find(value), std::string::npos) << value;
            if (copy != copied.end() && !kNoWindowSetting.count(option.name)) {
                EXPECT_TRUE(hasOption(copy->second, option.name)) << copy->second;
            }
        }
    }
}

} // namespace
