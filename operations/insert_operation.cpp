#include "insert_operation.h"

#include "run_error.h"

namespace tally {

std::optional<OperationResult> runInsert(const InsertParams &, const LineText &, RunControl &)
{
    throw RunError("not available yet");
}

} // namespace tally
