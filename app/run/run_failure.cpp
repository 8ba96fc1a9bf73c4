/*
 * Builds a Field-kind RunFailure from a FieldError, copying each detail the error carries for the
 * window's message.
 */
#include "run_failure.h"

namespace tally::app {

RunFailure fieldFailure(const tally::FieldError &error) {
    RunFailure failure(RunFailure::Kind::Field, error.fieldId(), error.text(), error.what());
    failure.problem = error.problemKind();
    failure.lookedFor = error.lookedFor();
    failure.tag = error.tag();
    failure.reason = error.reason();
    failure.place = error.place();
    return failure;
}

} // namespace tally::app
