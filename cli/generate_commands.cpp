#include "command_line.h"
#include "commands.h"
#include "generation_run.h"
#include "line_count_estimate.h"
#include "run_error.h"

#include <cstdio>

namespace tally::cli {

namespace {

std::string requireTemplate(const CommandLine &line) {
    if (line.positional().empty())
        throw UsageError("missing TEMPLATE");
    return line.positional().front();
}

} // namespace

int generateCommand(const std::vector<std::string> &args) {
    const CommandLine line(args, {{"count", true}, {"start-tag", true}, {"end-tag", true}}, 1);
    GenerationParams params;
    params.templateText = requireTemplate(line);
    params.lineCount = line.value("count", params.lineCount);
    params.startTag = line.value("start-tag", params.startTag);
    params.endTag = line.value("end-tag", params.endTag);
    NullRunControl control;
    const auto result = runGeneration(params, control);
    if (!result) // cannot happen: nothing asks this run to stop
        throw RunError("the run ended without a result");
    writeLines(*result);
    writeSummary(std::to_string(result->lineCount()) + " - Generated");
    return 0;
}

int estimateCommand(const std::vector<std::string> &args) {
    const CommandLine line(args, {{"start-tag", true}}, 1);
    const std::string templateText = requireTemplate(line);
    const auto estimate = estimateLineCount(templateText, line.value("start-tag", "<c"));
    std::printf("%d\n", static_cast<int>(estimate));
    return 0;
}

} // namespace tally::cli
