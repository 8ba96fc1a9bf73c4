#pragma once

#include "growing_block.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

namespace tally {

// Where a run's lines go as they are made. The lines are built in a block; finished lines
// leave it through `drain`, which the window's collector appends to its text and the command
// line writes out, so a run has one code path whatever becomes of its lines. The line being
// built stays in one piece in the block (it grows for a line longer than the block), so a run
// may still take characters back from it.
class LineSink {
public:
    static constexpr std::size_t kDefaultBlockSize = std::size_t{64} << 10;
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

    explicit LineSink(std::size_t blockSize = kDefaultBlockSize, std::size_t lineLimit = kNoLimit);
    virtual ~LineSink() = default;
    LineSink(const LineSink &) = delete;
    LineSink &operator=(const LineSink &) = delete;

    // Room for `bytes` more bytes of the current line, from the returned place on; valid until
    // the next call on the sink. What was written there counts once passed to `wrote` or
    // `finishLine`.
    char *room(std::size_t bytes) {
        if (bytes > static_cast<std::size_t>(m_end - m_put))
            makeRoom(bytes);
        return m_put;
    }
    void wrote(char *end) { m_put = end; }
    // The current line, its break included, ends at `end`.
    void finishLine(char *end) {
        m_put = m_lineStart = end;
        ++m_pendingLines;
    }

    void append(std::string_view piece) {
        if (piece.empty())
            return;
        std::memcpy(room(piece.size()), piece.data(), piece.size());
        m_put += piece.size();
    }
    void endLine(std::string_view lineBreak) {
        append(lineBreak);
        finishLine(m_put);
    }

    // The current line as built so far.
    std::string_view currentLine() const {
        return {m_lineStart, static_cast<std::size_t>(m_put - m_lineStart)};
    }
    // Keeps the first `length` bytes of the current line.
    void cutCurrentLine(std::size_t length) { m_put = m_lineStart + length; }

    // For runs whose pieces may hold line breaks: lines are counted by their "\n" instead of by
    // the lines finished.
    void countBreaksInText() { m_countBreaks = true; }

    // Hands every finished line on; a run calls it at its end.
    void flush() { drainFinished(); }
    // Finished lines made elsewhere, each with its break, go straight on.
    void passLines(std::string_view lines, std::int64_t lineCount);
    // Lines handed on so far, and after `flush` all of them.
    std::int64_t linesDrained() const { return m_linesDrained; }

protected:
    // Takes the finished lines out of the block; `lineCount` is how many there are.
    virtual void drain(std::string_view lines, std::int64_t lineCount) = 0;

private:
    void makeRoom(std::size_t bytes);
    void drainFinished();

    std::size_t m_lineLimit;
    GrowingBlock m_block;
    char *m_begin;
    char *m_lineStart;
    char *m_put;
    char *m_end;
    std::int64_t m_pendingLines = 0;
    std::int64_t m_linesDrained = 0;
    bool m_countBreaks = false;
};

} // namespace tally
