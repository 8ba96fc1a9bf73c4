#pragma once

#include "line_source.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace tally::cli {

// Reads the lines of a file descriptor in blocks, so a run's input is never held whole: only
// the block and the line it is reading (the block grows for a line longer than itself). A
// failed read is a StreamError, not the end of the input.
class FdLineReader final : public LineSource {
public:
    static constexpr std::size_t kDefaultBlockSize = std::size_t{64} << 10;

    explicit FdLineReader(int fd, std::size_t blockSize = kDefaultBlockSize);

    bool next(SourceLine &line) override;

    std::int64_t bytesRead() const { return m_bytesRead; }
    // The size of a regular file, known before reading it.
    std::optional<std::int64_t> totalBytes() const { return m_totalBytes; }

private:
    // Keeps the unread part, makes room behind it and reads; false at the end of the input.
    bool readMore();

    int m_fd;
    std::size_t m_capacity;
    std::unique_ptr<char[]> m_block;
    const char *m_next;
    const char *m_end;
    // Where the search for the next "\n" goes on after a read.
    const char *m_searched;
    LineCutter m_cutter;
    bool m_atEnd = false;
    std::int64_t m_bytesRead = 0;
    std::optional<std::int64_t> m_totalBytes;
};

} // namespace tally::cli
