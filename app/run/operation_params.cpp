/*
 * Turns an operation's parameter variant into the worker that runs it and into the command text
 * for it. paramsForPart adjusts Insert's parameters when the chosen part is carets only.
 * operationWorker picks the worker type from the variant's alternative, and operationCommand
 * dispatches to the matching command builder.
 */
#include "operation_params.h"

#include "command_text.h"
#include "editor_part.h"
#include "operation_workers.h"

#include <type_traits>

namespace tally::app {

namespace {

// Maps each line operation's parameter type to its worker type; a params type without a
// specialization fails to compile in operationWorker.
template <class Params> struct LineWorkerOf;
template <> struct LineWorkerOf<tally::InsertParams> { using Type = InsertWorker; };
template <> struct LineWorkerOf<tally::ReplaceParams> { using Type = ReplaceWorker; };
template <> struct LineWorkerOf<tally::UpdateParams> { using Type = UpdateWorker; };

} // namespace

OperationParams paramsForPart(OperationParams params,
                              const std::optional<tally::PartChoice> &part) {
    // Only Insert changes, and only when a part is given and isCaretsOnly holds for it; any other
    // params come back as passed.
    if (auto *insert = std::get_if<tally::InsertParams>(&params);
        insert && part && isCaretsOnly(*part))
        *insert = tally::atCarets(std::move(*insert));
    return params;
}

std::unique_ptr<OperationWorker> operationWorker(OperationParams params, RunInput editorText,
                                                 std::optional<tally::PartChoice> part) {
    return std::visit(
        [&](auto &fields) -> std::unique_ptr<OperationWorker> {
            using Params = std::decay_t<decltype(fields)>;
            // Generate is built from its fields alone, so it gets neither the editor text nor the
            // part; the line workers take both.
            if constexpr (std::is_same_v<Params, tally::GenerationParams>)
                return std::make_unique<GenerateWorker>(std::move(fields));
            else
                return std::make_unique<typename LineWorkerOf<Params>::Type>(
                    std::move(fields), editorText, std::move(part));
        },
        params);
}

std::string operationCommand(const OperationParams &params,
                             const std::optional<tally::TextPart> &lines) {
    struct Command {
        const std::optional<tally::TextPart> &lines;
        std::string operator()(const tally::GenerationParams &p) const {
            return tally::generateCommand(p);
        }
        std::string operator()(const tally::InsertParams &p) const {
            return tally::insertCommand(p, lines);
        }
        std::string operator()(const tally::ReplaceParams &p) const {
            return tally::replaceCommand(p, lines);
        }
        std::string operator()(const tally::UpdateParams &p) const {
            return tally::updateCommand(p, lines);
        }
    };
    return std::visit(Command{lines}, params);
}

} // namespace tally::app
