#include "update_operation.h"

#include "run_error.h"

namespace tally {

std::optional<OperationResult> runUpdate(const UpdateParams &, const LineText &, RunControl &)
{
    throw RunError("not available yet");
}

} // namespace tally
