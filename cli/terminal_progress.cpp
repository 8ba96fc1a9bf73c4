/*
 * Draws the progress line on standard error, using a clock that is checked only when the run polls
 * stopRequested. Drawing waits out the quiet start, then redraws at most every 200 milliseconds,
 * showing the percentage when one is known and the lines drained so far. Whether the line is shown
 * at all is fixed at construction.
 */
#include "terminal_progress.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace tally::cli {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRedrawEvery = std::chrono::milliseconds(200);
constexpr const char *kClearLine = "\r\033[K";

// Two descriptors are the same file when both device and inode match, as with one terminal behind
// both streams.
bool sameFile(int a, int b) {
    struct stat first {
    }, second{};
    return fstat(a, &first) == 0 && fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// Tests set TALLYLINE_PROGRESS_DELAY_MS to see the display without waiting a second.
Clock::duration quietStart() {
    const char *delay = std::getenv("TALLYLINE_PROGRESS_DELAY_MS");
    if (!delay)
        return kQuietStart;
    char *end = nullptr;
    const long milliseconds = std::strtol(delay, &end, 10);
    // An empty, partly numeric or negative value, such as "25x", falls back to one second; "250"
    // gives 250 ms.
    if (end == delay || *end != '\0' || milliseconds < 0)
        return kQuietStart;
    return std::chrono::milliseconds(milliseconds);
}

// Lines going to the same screen would tear the display apart.
bool terminalOfItsOwn() {
    return isatty(STDERR_FILENO) && !(isatty(STDOUT_FILENO) && sameFile(1, 2));
}

// The display is a convenience: a failed write to it changes nothing of the run.
void writeToTerminal(const char *text, int length) {
    if (length > 0 && write(STDERR_FILENO, text, static_cast<std::size_t>(length)) < 0)
        return;
}

} // namespace

TerminalProgress::TerminalProgress(const LineSink &output)
    : m_output(output), m_shown(terminalOfItsOwn()), m_quietStart(quietStart()),
      m_start(Clock::now()), m_lastDraw(m_start) {}

void TerminalProgress::look() const {
    const auto now = Clock::now();
    // m_lastDraw starts at m_start, so with a zero delay the first line still appears only after
    // 200 ms.
    if (now - m_start < m_quietStart || now - m_lastDraw < kRedrawEvery)
        return;
    m_lastDraw = now;
    // A source set through takePercentFrom takes the place of the run's own percentage.
    std::optional<int> percent = m_inputPercent ? m_inputPercent() : m_runPercent;
    char text[96];
    const long long lines = m_output.linesDrained();
    const int length =
        percent
            ? std::snprintf(text, sizeof text, "%s%3d%%  %lld lines", kClearLine, *percent, lines)
            : std::snprintf(text, sizeof text, "%s%lld lines", kClearLine, lines);
    writeToTerminal(text, length);
    m_drawn = true;
}

void TerminalProgress::clear() {
    if (!m_drawn)
        return;
    // 4 is the length of kClearLine, which erases the drawn line.
    writeToTerminal(kClearLine, 4);
    m_drawn = false;
}

} // namespace tally::cli
