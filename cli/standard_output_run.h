#pragma once

#include "fd_line_writer.h"
#include "held_lines.h"
#include "terminal_progress.h"

#include <cstdint>
#include <string>
#include <unistd.h>
#include <utility>

namespace tally::cli {

// The command line's side of one run: its lines stream to standard output (or the descriptor
// given, which messages call `name`) as they are made, its progress goes to a terminal on
// standard error, and its summary follows the lines.
class StandardOutputRun {
public:
    StandardOutputRun() : StandardOutputRun(STDOUT_FILENO, "standard output") {}
    StandardOutputRun(int fd, std::string name)
        : m_output(fd, FdLineWriter::kDefaultBlockSize, std::move(name)), m_progress(m_output) {}

    TerminalProgress &progress() { return m_progress; }
    void setEncoder(OutputEncoder *encoder) { m_output.setEncoder(encoder); }

    // Runs `run(sink)`, which returns the run's count. A run that may still fail on a field
    // (`fieldsValid` false) is held in an unnamed temporary file until it ends, so that a
    // failure leaves standard output empty, as it did before any line was streamed.
    template <typename Run> std::int64_t stream(bool fieldsValid, Run run) {
        if (fieldsValid)
            return run(m_output);
        HeldLines held;
        const std::int64_t count = run(held.sink());
        held.passTo(m_output);
        return count;
    }

    std::int64_t linesWritten() const { return m_output.linesDrained(); }

    // Closes the output, so that a late write error still counts, and wipes the progress.
    void close();
    // Closes the output, then puts the summary on standard error.
    void finish(const std::string &summary);

private:
    FdLineWriter m_output;
    TerminalProgress m_progress;
};

} // namespace tally::cli
