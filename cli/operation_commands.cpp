/*
 * Registers the insert, replace and update commands. Each one binds its options into a params
 * struct held by a shared_ptr and gets its file operands from addFileOperands, and its callback
 * captures both by value, so they outlive the parse. When the callback runs, it builds a
 * LineOperation from the params' validity check, a count label and a function that runs the line
 * work. It then hands that operation to runLineOperation, which runs it either to standard output
 * or in place on each file.
 */
#include "command_options.h"
#include "commands.h"
#include "insert_operation.h"
#include "line_runs.h"
#include "replace_operation.h"
#include "run_error.h"
#include "update_operation.h"

#include <memory>

namespace tally::cli {

namespace {

// Shared by all three commands, whose file operands mean the same thing.
constexpr const char *kFilesMeaning = "the files to read one after the other as one text; "
                                      "none or \"-\": standard input";

} // namespace

void addInsertCommand(CLI::App &program) {
    CLI::App *command = program.add_subcommand("insert", "insert a counter into every line");
    auto params = std::make_shared<InsertParams>();
    addPlacementOptions(*command, *params);
    addCounterOptions(*command, "", params->counter, "the counter");
    command->add_flag("--reset", params->resetAtBreak,
                      "an empty line sets the counter back to its start");
    addTextOption(*command, "--reset-at", params->restartAt,
                  "a line holding this text is left as it is and the counter starts again "
                  "from --from on the next line");
    const auto operands = addFileOperands(*command, kFilesMeaning);
    command->callback([params, operands] {
        // The inner lambda captures by reference, but it is only called inside this
        // runLineOperation call, while the outer callback's copy of params still exists.
        runLineOperation(*operands, {insertFieldsValid(*params), "Added: ",
                                     [&](LineSource &input, LineSink &output, RunControl &control) {
                                         return insertLines(*params, input, output, control);
                                     }});
    });
}

void addReplaceCommand(CLI::App &program) {
    CLI::App *command =
        program.add_subcommand("replace", "replace a text in every line by a counter");
    auto params = std::make_shared<ReplaceParams>();
    addTextOption(*command, "--search", params->searchText, "the text to replace");
    addPlacementOptions(*command, *params);
    addCounterOptions(*command, "", params->counter, "the counter");
    addNumberingOption(*command, params->numbering);
    const auto operands = addFileOperands(*command, kFilesMeaning);
    command->callback([params, operands] {
        runLineOperation(*operands, {replaceFieldsValid(*params), "Replaced: ",
                                     [&](LineSource &input, LineSink &output, RunControl &control) {
                                         return replaceLines(*params, input, output, control);
                                     }});
    });
}

void addUpdateCommand(CLI::App &program) {
    CLI::App *command =
        program.add_subcommand("update", "renumber or delete a numbering in the lines");
    auto params = std::make_shared<UpdateParams>();
    addPlacementOptions(*command, *params);
    // get_option throws when no option of that name is registered yet, so this lookup has to
    // follow addPlacementOptions.
    CLI::Option *addText = command->get_option("--add-text");
    command->add_flag("--delete", params->deleteMode,
                      "delete the numbers; the add text holds the characters to delete in front "
                      "and behind, \"0 <s> 0\" unless given");
    addCounterOptions(*command, "find-", params->find, "the numbering in the lines");
    // Looked up after addCounterOptions with the "find-" prefix has created it; only its
    // description is replaced.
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
    const auto operands = addFileOperands(*command, kFilesMeaning);
    command->callback([params, addText, operands] {
        // count() is zero only when --add-text was not on the command line, so an add text given
        // explicitly, even an empty one, is kept; the default is applied at callback time, after
        // parsing.
        if (params->deleteMode && addText->count() == 0)
            params->addText = "0 <s> 0";
        // This uses the same "Replaced: " label as replace, so the summary reads alike for both
        // commands.
        runLineOperation(*operands, {updateFieldsValid(*params), "Replaced: ",
                                     [&](LineSource &input, LineSink &output, RunControl &control) {
                                         return updateLines(*params, input, output, control);
                                     }});
    });
}

} // namespace tally::cli
