/*
 * Keeps a LineSink's block in order: finished lines are handed to drain and taken from the front,
 * the partial line is moved to the block's start, and the block grows only when one partial line
 * needs more room than it has.
 */
#include "line_sink.h"

#include "run_error.h"

#include <algorithm>

namespace tally {

LineSink::LineSink(std::size_t blockSize, std::size_t lineLimit)
    : m_lineLimit(lineLimit), m_block(std::max<std::size_t>(blockSize, 1)), m_begin(m_block.data()),
      m_lineStart(m_begin), m_put(m_begin), m_end(m_begin + m_block.capacity()) {}

void LineSink::drainFinished() {
    const auto length = static_cast<std::size_t>(m_lineStart - m_begin);
    if (length == 0)
        return;
    const std::string_view lines(m_begin, length);
    // In break-counting mode the drained bytes are searched for "\n", since pieces may hold
    // breaks; otherwise the lines counted by finishLine are used.
    const std::int64_t count =
        m_countBreaks ? std::count(lines.begin(), lines.end(), '\n') : m_pendingLines;
    drain(lines, count);
    m_linesDrained += count;
    m_pendingLines = 0;
    const auto partial = static_cast<std::size_t>(m_put - m_lineStart);
    // memmove because the partial line and its new place may overlap.
    std::memmove(m_begin, m_lineStart, partial);
    m_lineStart = m_begin;
    m_put = m_begin + partial;
}

void LineSink::passLines(std::string_view lines, std::int64_t lineCount) {
    // Lines built in the block go first, so passed lines keep their order behind them.
    drainFinished();
    if (lines.empty())
        return;
    drain(lines, lineCount);
    m_linesDrained += lineCount;
}

void LineSink::makeRoom(std::size_t bytes) {
    drainFinished();
    const auto partial = static_cast<std::size_t>(m_put - m_begin);
    if (bytes <= m_block.capacity() - partial)
        return;
    // Only a line longer than the block gets here.
    if (bytes > m_lineLimit || partial > m_lineLimit - bytes)
        throw ResultTooLargeError();
    // Doubling at least keeps the number of regrowths small for a line that keeps growing.
    m_block.grow(std::max(partial + bytes, 2 * m_block.capacity()));
    m_begin = m_lineStart = m_block.data();
    m_put = m_begin + partial;
    m_end = m_begin + m_block.capacity();
}

} // namespace tally
