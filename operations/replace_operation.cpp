#include "replace_operation.h"

#include "run_error.h"

namespace tally {

std::optional<OperationResult> runReplace(const ReplaceParams &, const LineText &, RunControl &)
{
    throw RunError("not available yet");
}

} // namespace tally
