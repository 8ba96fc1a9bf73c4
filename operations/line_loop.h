#pragma once

#include "line_builder.h"
#include "line_text.h"
#include "run_control.h"

#include <cstdint>

namespace tally {

enum class LineOutcome { Next, LastLine, Stopped };

// Hands every input line to `handle` after the line's progress report and stop check;
// `handle` writes the line to the result. The lines after one that ends the run are copied
// unchanged. When the inserted pieces hold line breaks (`piecesBreakLines`), the result's
// lines are counted again at the end. False when stopped.
template <typename Handle>
bool forEachLine(const LineText &input, RunControl &control, LineBuilder &builder,
                 bool piecesBreakLines, Handle handle) {
    ProgressReporter progress(control, static_cast<std::int64_t>(input.lineCount()));
    LineWalk walk(input);
    for (std::int64_t i = 0; !walk.atEnd(); ++i) {
        progress.beforeLine(i);
        if (control.stopRequested())
            return false;
        const LineOutcome outcome = handle(walk.next());
        if (outcome == LineOutcome::Stopped)
            return false;
        if (outcome == LineOutcome::LastLine)
            break;
    }
    while (!walk.atEnd())
        builder.appendUnchanged(walk.next());
    if (piecesBreakLines)
        builder.recountLines();
    return true;
}

} // namespace tally
