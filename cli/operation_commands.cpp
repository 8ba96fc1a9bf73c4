#include "command_line.h"
#include "commands.h"
#include "insert_operation.h"
#include "replace_operation.h"
#include "run_error.h"
#include "update_operation.h"

namespace tally::cli {

namespace {

// A NullRunControl never stops, so a run without a result is a fault of the run.
OperationResult requireResult(std::optional<OperationResult> result) {
    if (!result)
        throw RunError("the run ended without a result");
    return std::move(*result);
}

void writeResult(const OperationResult &result, const char *countLabel) {
    writeLines(result.lines);
    writeSummary("In all: " + std::to_string(result.lines.lineCount()) + "  " + countLabel +
                 std::to_string(result.count));
}

CounterFields counterOptions(const CommandLine &line, const std::string &prefix,
                             const CounterFields &defaults) {
    CounterFields fields;
    fields.from = line.value(prefix + "from", defaults.from);
    fields.to = line.value(prefix + "to", defaults.to);
    fields.step = line.value(prefix + "step", defaults.step);
    fields.mode = line.endMode(prefix + "mode");
    fields.zeros = line.value(prefix + "zeros", defaults.zeros);
    fields.repeat = line.value(prefix + "repeat", defaults.repeat);
    return fields;
}

// Where the number goes and how it is framed: the same options for the three commands.
std::vector<OptionSpec> placementSpecs(std::vector<OptionSpec> more) {
    std::vector<OptionSpec> specs{{"position", true}, {"after", true}, {"skip", true},
                                  {"add-text", true}, {"add", false},  {"tag", true}};
    specs.insert(specs.end(), more.begin(), more.end());
    return specs;
}

template <typename Params> void readPlacement(const CommandLine &line, Params &params) {
    params.position = line.value("position", params.position);
    params.afterText = line.value("after", params.afterText);
    params.skip = line.value("skip", params.skip);
    params.addText = line.value("add-text", params.addText);
    params.addEnabled = line.has("add");
    params.addTag = line.value("tag", params.addTag);
}

std::vector<OptionSpec> counterSpecs(std::vector<OptionSpec> specs, const char *const names[6]) {
    for (int k = 0; k < 6; ++k)
        specs.push_back({names[k], true});
    return specs;
}

const char *const kCounterOptions[6] = {"from", "to", "step", "mode", "zeros", "repeat"};
const char *const kFindOptions[6] = {"find-from", "find-to",    "find-step",
                                     "find-mode", "find-zeros", "find-repeat"};
const char *const kReplaceOptions[6] = {"replace-from", "replace-to",    "replace-step",
                                        "replace-mode", "replace-zeros", "replace-repeat"};

} // namespace

int insertCommand(const std::vector<std::string> &args) {
    const CommandLine line(args, counterSpecs(placementSpecs({{"reset", false}}), kCounterOptions),
                           0);
    InsertParams params;
    readPlacement(line, params);
    params.counter = counterOptions(line, "", params.counter);
    params.resetAtBreak = line.has("reset");
    NullRunControl control;
    const LineText input = readStandardInput();
    writeResult(requireResult(runInsert(params, input, control)), "Added: ");
    return 0;
}

int replaceCommand(const std::vector<std::string> &args) {
    const CommandLine line(
        args,
        counterSpecs(placementSpecs({{"search", true}, {"numbering", true}}), kCounterOptions), 0);
    ReplaceParams params;
    params.searchText = line.value("search", params.searchText);
    readPlacement(line, params);
    params.counter = counterOptions(line, "", params.counter);
    params.numbering = line.numbering("numbering");
    NullRunControl control;
    const LineText input = readStandardInput();
    writeResult(requireResult(runReplace(params, input, control)), "Replaced: ");
    return 0;
}

int updateCommand(const std::vector<std::string> &args) {
    const CommandLine line(
        args,
        counterSpecs(
            counterSpecs(placementSpecs({{"delete", false}, {"numbering", true}}), kFindOptions),
            kReplaceOptions),
        0);
    UpdateParams params;
    params.deleteMode = line.has("delete");
    if (params.deleteMode)
        params.addText = "0 <s> 0";
    readPlacement(line, params);
    params.find = counterOptions(line, "find-", params.find);
    params.replace = counterOptions(line, "replace-", params.replace);
    params.numbering = line.numbering("numbering");
    NullRunControl control;
    const LineText input = readStandardInput();
    writeResult(requireResult(runUpdate(params, input, control)), "Replaced: ");
    return 0;
}

} // namespace tally::cli
