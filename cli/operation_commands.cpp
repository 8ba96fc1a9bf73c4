#include "command_options.h"
#include "commands.h"
#include "fd_line_reader.h"
#include "insert_operation.h"
#include "replace_operation.h"
#include "run_error.h"
#include "standard_output_run.h"
#include "update_operation.h"

#include <memory>
#include <unistd.h>

namespace tally::cli {

namespace {

// The percentage of a regular file read so far; a pipe's length is not known.
std::optional<int> percentRead(const FdLineReader &input) {
    const auto total = input.totalBytes();
    if (!total || *total <= 0)
        return std::nullopt;
    return static_cast<int>(std::min<std::int64_t>(100, input.bytesRead() * 100 / *total));
}

// Runs a line operation from standard input to standard output; `run(input, output, control)`
// is one of insertLines, replaceLines and updateLines.
template <typename Run> void runOnLines(bool fieldsValid, const char *countLabel, Run run) {
    FdLineReader input(STDIN_FILENO);
    StandardOutputRun output;
    output.progress().takePercentFrom([&input] { return percentRead(input); });
    const std::int64_t count = output.stream(fieldsValid, [&](LineSink &sink) {
        const std::optional<std::int64_t> counted = run(input, sink, output.progress());
        // Nothing asks this run to stop.
        if (!counted)
            throw RunError("the run ended without a result");
        return *counted;
    });
    output.finish("In all: " + std::to_string(output.linesWritten()) + "  " + countLabel +
                  std::to_string(count));
}

} // namespace

void addInsertCommand(CLI::App &program) {
    CLI::App *command =
        program.add_subcommand("insert", "insert a counter into every line of standard input");
    auto params = std::make_shared<InsertParams>();
    addPlacementOptions(*command, *params);
    addCounterOptions(*command, "", params->counter, "the counter");
    command->add_flag("--reset", params->resetAtBreak,
                      "an empty line sets the counter back to its start");
    addTextOption(*command, "--reset-at", params->restartAt,
                  "a line holding this text is left as it is and the counter starts again "
                  "from --from on the next line");
    command->callback([params] {
        runOnLines(insertFieldsValid(*params),
                   "Added: ", [&](LineSource &input, LineSink &output, RunControl &control) {
                       return insertLines(*params, input, output, control);
                   });
    });
}

void addReplaceCommand(CLI::App &program) {
    CLI::App *command = program.add_subcommand(
        "replace", "replace a text in every line of standard input by a counter");
    auto params = std::make_shared<ReplaceParams>();
    addTextOption(*command, "--search", params->searchText, "the text to replace");
    addPlacementOptions(*command, *params);
    addCounterOptions(*command, "", params->counter, "the counter");
    addNumberingOption(*command, params->numbering);
    command->callback([params] {
        runOnLines(replaceFieldsValid(*params),
                   "Replaced: ", [&](LineSource &input, LineSink &output, RunControl &control) {
                       return replaceLines(*params, input, output, control);
                   });
    });
}

void addUpdateCommand(CLI::App &program) {
    CLI::App *command = program.add_subcommand(
        "update", "renumber or delete a numbering in the lines of standard input");
    auto params = std::make_shared<UpdateParams>();
    addPlacementOptions(*command, *params);
    CLI::Option *addText = command->get_option("--add-text");
    command->add_flag("--delete", params->deleteMode,
                      "delete the numbers; the add text holds the characters to delete in front "
                      "and behind, \"0 <s> 0\" unless given");
    addCounterOptions(*command, "find-", params->find, "the numbering in the lines");
    command->get_option("--find-zeros")
        ->description("least number of digits of the numbering in the lines; digits only, "
                      "since its numbers are searched for");
    addCounterOptions(*command, "replace-", params->replace, "the new numbering");
    addNumberingOption(*command, params->numbering);
    command->add_flag("--find-any", params->findAny,
                      "find any number (decimal digits, with a \"-\" that stands apart from a "
                      "word) where the find counter would be looked for; the find counter's "
                      "options are then not used");
    addTextOption(*command, "--reset-at", params->restartAt,
                  "a line holding this text is left as it is and both counters start again on "
                  "the next line");
    command->callback([params, addText] {
        if (params->deleteMode && addText->count() == 0)
            params->addText = "0 <s> 0";
        runOnLines(updateFieldsValid(*params),
                   "Replaced: ", [&](LineSource &input, LineSink &output, RunControl &control) {
                       return updateLines(*params, input, output, control);
                   });
    });
}

} // namespace tally::cli
