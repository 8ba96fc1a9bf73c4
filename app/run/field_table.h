#pragma once

#include "field_id.h"
#include "operation_kind.h"

#include <span>

namespace tally::app {

// Where a field an operation reads stands in the window: the caption the user knows it by, in
// English (translated in the "FailureMessages" context), and the object name of the control
// that holds it; a template's tag field is held by the template.
struct FieldRow {
    Operation operation;
    tally::FieldId field;
    const char *caption;
    const char *control;
};

std::span<const FieldRow> fieldRows();

// The row of `field` on the page of `operation`; none for a field the page does not have.
const FieldRow *findFieldRow(Operation operation, tally::FieldId field);

} // namespace tally::app
