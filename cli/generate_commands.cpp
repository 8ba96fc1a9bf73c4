/*
 * Registers the "generate" and "estimate" subcommands. Each command's options write into a
 * GenerationParams held by a shared_ptr that its callback captures by value, so the parsed values
 * stay alive until CLI11 runs the callback after parsing. generate streams the template's lines to
 * standard output through a StandardOutputRun and then reports how many were written. estimate
 * only prints the line count a template needs, followed by a newline.
 */
#include "command_options.h"
#include "commands.h"
#include "fd_line_writer.h"
#include "generation_run.h"
#include "line_count_estimate.h"
#include "run_error.h"
#include "standard_output_run.h"

#include <memory>
#include <string>
#include <unistd.h>

namespace tally::cli {

namespace {

void addTemplate(CLI::App &command, std::string &target) {
    command.add_option("TEMPLATE", target, "one line with counter and list tags")->required();
}

void addStartTag(CLI::App &command, std::string &target) {
    addTextOption(command, "--start-tag", target, "opens a tag, followed by \":\"");
}

void generate(const GenerationParams &params) {
    StandardOutputRun run;
    // generationFieldsValid fills the same first argument of stream that line runs fill with
    // whether lines may go out at once rather than wait until the run ends.
    run.stream(generationFieldsValid(params), [&](LineSink &sink) {
        // Nothing asks this run to stop.
        if (!generateLines(params, run.progress(), sink))
            throw RunError("the run ended without a result");
        // The count the callback returns is not used here: the summary below reads linesWritten
        // instead.
        return std::int64_t{0};
    });
    run.finish(std::to_string(run.linesWritten()) + " - Generated");
}

void estimate(const std::string &templateText, const std::string &startTag) {
    // Only the template and start tag are needed: estimate registers no --count or --end-tag.
    const std::int32_t need = estimateLineCount(templateText, startTag);
    FdLineWriter output(STDOUT_FILENO);
    output.append(std::to_string(need));
    output.endLine("\n");
    output.close();
}

} // namespace

void addGenerateCommand(CLI::App &program) {
    CLI::App *command = program.add_subcommand("generate", "write the lines a template makes");
    // Shared with the callback below, because the options keep pointers into these fields until
    // parsing is over.
    auto params = std::make_shared<GenerationParams>();
    addTextOption(*command, "--count", params->lineCount, "how many lines to make at most");
    addStartTag(*command, params->startTag);
    addTextOption(*command, "--end-tag", params->endTag, "closes a tag");
    addTemplate(*command, params->templateText);
    command->callback([params] { generate(*params); });
}

void addEstimateCommand(CLI::App &program) {
    CLI::App *command =
        program.add_subcommand("estimate", "print how many lines the template needs");
    auto params = std::make_shared<GenerationParams>();
    addStartTag(*command, params->startTag);
    addTemplate(*command, params->templateText);
    command->callback([params] { estimate(params->templateText, params->startTag); });
}

} // namespace tally::cli
