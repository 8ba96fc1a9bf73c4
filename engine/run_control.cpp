/*
 * Works out rounded percentages of lines done and passes them to a RunControl, working the
 * percentage out again only at the line index where the rounded value can next change.
 */
#include "run_control.h"

#include <limits>

namespace tally {

int roundedPercent(std::int64_t i, std::int64_t n) {
    if (n <= 0)
        return 0;
    const std::int64_t scaled = i * 100;
    std::int64_t quotient = scaled / n;
    const std::int64_t twiceRemainder = (scaled % n) * 2;
    // Ties go to the even quotient: 1 of 8 is 12.5 and stays 12; 3 of 8 is 37.5 and becomes 38.
    if (twiceRemainder > n || (twiceRemainder == n && quotient % 2 != 0))
        ++quotient;
    return static_cast<int>(quotient);
}

void ProgressReporter::report(std::int64_t index) {
    const int percent = roundedPercent(index, m_lineCount);
    if (percent != m_last) {
        m_last = percent;
        m_control.progress(percent);
    }
    // At 100 percent, or with no line count, the reporter never reports again.
    if (percent >= 100 || m_lineCount <= 0) {
        m_nextChange = std::numeric_limits<std::int64_t>::max();
        return;
    }
    // The percentage rises where index × 100 / n reaches p + 0.5; a tie may round down.
    std::int64_t next = ((2 * std::int64_t{percent} + 1) * m_lineCount + 199) / 200;
    // At a tie that rounds down the percentage has not risen yet, so the next index is taken.
    if (next <= index || roundedPercent(next, m_lineCount) <= percent)
        ++next;
    m_nextChange = next;
}

} // namespace tally
