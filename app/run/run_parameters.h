#pragma once

#include "generation_run.h"
#include "insert_operation.h"
#include "replace_operation.h"
#include "update_operation.h"

class QWidget;

// The fields of each page as a run captures them when it starts, read by object name
// below `window`.
tally::GenerationParams captureGeneration(const QWidget &window);
tally::InsertParams captureInsert(const QWidget &window);
tally::ReplaceParams captureReplace(const QWidget &window);
tally::UpdateParams captureUpdate(const QWidget &window);
