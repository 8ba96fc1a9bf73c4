#pragma once

#include "line_sink.h"
#include "run_control.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace tally::cli {

// A one-line progress display on standard error, for a run that lasts over a second while
// standard error is a terminal (and standard output is not the same screen): the percentage
// where it is known and the lines written so far. Never shown in a file or a pipe.
class TerminalProgress final : public RunControl {
public:
    using Percent = std::function<std::optional<int>()>;

    explicit TerminalProgress(const LineSink &output);
    ~TerminalProgress() override { clear(); }

    // Where the percentage comes from when the run cannot tell: the input read so far.
    void takePercentFrom(Percent percent) { m_inputPercent = std::move(percent); }
    // Wipes the display, before the summary or an error message goes there.
    void clear();

    // The run asks once per line, so that is where the clock is looked at, now and then.
    bool stopRequested() const override {
        if (m_shown && (++m_checks & kChecksPerLook) == 0)
            look();
        return false;
    }
    void progress(int percent) override { m_runPercent = percent; }

private:
    static constexpr std::uint32_t kChecksPerLook = (1u << 13) - 1;

    void look() const;

    const LineSink &m_output;
    bool m_shown;
    Percent m_inputPercent;
    std::optional<int> m_runPercent;
    std::chrono::steady_clock::duration m_quietStart;
    std::chrono::steady_clock::time_point m_start;
    mutable std::chrono::steady_clock::time_point m_lastDraw;
    mutable std::uint32_t m_checks = 0;
    mutable bool m_drawn = false;
};

} // namespace tally::cli
