#pragma once

#include "fd_line_writer.h"
#include "line_text.h"
#include "terminal_progress.h"

#include <cstdint>
#include <string>
#include <unistd.h>

namespace tally::cli {

// The command line's side of one run: its lines stream to standard output as they are made,
// its progress goes to a terminal on standard error, and its summary follows the lines.
class StandardOutputRun {
public:
    StandardOutputRun() : m_output(STDOUT_FILENO), m_progress(m_output) {}

    TerminalProgress &progress() { return m_progress; }

    // Runs `run(sink)`, which returns the run's count. A run that may still fail on a field
    // (`fieldsValid` false) is held in memory until it ends, so that a failure leaves standard
    // output empty, as it did before any line was streamed.
    template <typename Run> std::int64_t stream(bool fieldsValid, Run run) {
        if (fieldsValid)
            return run(m_output);
        LineText held;
        LineCollector collector(held);
        const std::int64_t count = run(collector);
        m_output.passLines(held.text(), static_cast<std::int64_t>(held.lineCount()));
        return count;
    }

    std::int64_t linesWritten() const { return m_output.linesDrained(); }

    // Closes standard output, so that a late write error still counts, then puts the summary
    // on standard error.
    void finish(const std::string &summary);

private:
    FdLineWriter m_output;
    TerminalProgress m_progress;
};

} // namespace tally::cli
