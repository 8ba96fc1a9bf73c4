#pragma once

#include "generation_run.h"
#include "insert_operation.h"
#include "part_run.h"
#include "replace_operation.h"
#include "update_operation.h"

#include <QtGlobal>

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace tally::app {

class OperationWorker;
struct RunInput;

// The fields of one operation page as a run, the preview and a command take them.
using OperationParams = std::variant<tally::GenerationParams, tally::InsertParams,
                                     tally::ReplaceParams, tally::UpdateParams>;

// The parameters for a run on `part`: Insert on carets alone puts its counter at them.
OperationParams paramsForPart(OperationParams params, const std::optional<tally::PartChoice> &part);

// The worker that runs the operation on the editor's text, or on `part` of it; Generate
// replaces the whole text.
std::unique_ptr<OperationWorker> operationWorker(OperationParams params, RunInput editorText,
                                                 std::optional<tally::PartChoice> part);

// The tallyline-cli command that does what the parameters say, on `lines` of the text.
std::string operationCommand(const OperationParams &params,
                             const std::optional<tally::TextPart> &lines);

} // namespace tally::app
