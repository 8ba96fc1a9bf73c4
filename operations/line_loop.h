#pragma once

#include "line_builder.h"
#include "line_source.h"
#include "run_control.h"

#include <cstdint>

namespace tally {

enum class LineOutcome { Next, LastLine, Stopped };

// Hands every input line to `handle` after the line's progress report and stop check;
// `handle` writes the line to the result. The lines after one that ends the run are copied
// unchanged. False when stopped.
template <typename Handle>
bool forEachLine(LineSource &input, RunControl &control, LineBuilder &builder, Handle handle) {
    // A stream's length is not known ahead: its run reports 0% once.
    ProgressReporter progress(control, input.knownLineCount().value_or(0));
    SourceLine line;
    for (std::int64_t i = 0; input.next(line); ++i) {
        progress.beforeLine(i);
        if (control.stopRequested())
            return false;
        const LineOutcome outcome = handle(line);
        if (outcome == LineOutcome::Stopped)
            return false;
        if (outcome == LineOutcome::LastLine) {
            while (input.next(line))
                builder.appendUnchanged(line);
            break;
        }
    }
    return true;
}

} // namespace tally
