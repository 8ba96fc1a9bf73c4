#pragma once

#include <cstdint>

namespace tally {

// The run's only channel to whoever started it: a worker thread, the command line or a test.
struct RunControl {
    virtual ~RunControl() = default;
    virtual bool stopRequested() const = 0;
    // Called only when the percentage differs from the previous report.
    virtual void progress(int percent) = 0;
};

// For callers that neither stop nor show progress.
struct NullRunControl final : RunControl {
    bool stopRequested() const override { return false; }
    void progress(int) override {}
};

// i × 100 / n rounded to the nearest integer, halves to the even neighbour.
int roundedPercent(std::int64_t i, std::int64_t n);

// Forwards a line's percentage to the run control only when it changed. Cheap per line: the
// percentage is worked out again only where it can next change.
class ProgressReporter {
public:
    ProgressReporter(RunControl &control, std::int64_t lineCount)
        : m_control(control), m_lineCount(lineCount) {}

    // True when the percentage was worked out again, which a caller may have been waiting for.
    bool beforeLine(std::int64_t index) {
        if (index < m_nextChange)
            return false;
        report(index);
        return true;
    }

private:
    void report(std::int64_t index);

    RunControl &m_control;
    std::int64_t m_lineCount;
    std::int64_t m_nextChange = 0;
    int m_last = -1;
};

} // namespace tally
