#include "fd_line_reader.h"

#include "stream_errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace tally::cli {

FdLineReader::FdLineReader(int fd, std::size_t blockSize)
    : m_fd(fd), m_capacity(std::max<std::size_t>(blockSize, 1)), m_block(new char[m_capacity]),
      m_next(m_block.get()), m_end(m_next), m_searched(m_next) {
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        m_totalBytes = static_cast<std::int64_t>(status.st_size);
}

bool FdLineReader::next(SourceLine &line) {
    for (;;) {
        const auto *newline = static_cast<const char *>(
            std::memchr(m_searched, '\n', static_cast<std::size_t>(m_end - m_searched)));
        if (newline) {
            line = m_cutter.lineBeforeNewline({m_next, static_cast<std::size_t>(newline - m_next)});
            m_next = m_searched = newline + 1;
            return true;
        }
        m_searched = m_end;
        if (!m_atEnd && readMore())
            continue;
        if (m_next == m_end)
            return false;
        line = m_cutter.lastLineWithoutNewline({m_next, static_cast<std::size_t>(m_end - m_next)});
        m_next = m_searched = m_end;
        return true;
    }
}

bool FdLineReader::readMore() {
    const auto kept = static_cast<std::size_t>(m_end - m_next);
    const auto searched = static_cast<std::size_t>(m_searched - m_next);
    char *begin = m_block.get();
    if (kept == m_capacity) {
        // One line fills the block.
        std::unique_ptr<char[]> block(new char[2 * m_capacity]);
        std::memcpy(block.get(), m_next, kept);
        m_block = std::move(block);
        m_capacity *= 2;
        begin = m_block.get();
    } else {
        std::memmove(begin, m_next, kept);
    }
    m_next = begin;
    m_end = begin + kept;
    m_searched = begin + searched;
    for (;;) {
        const ssize_t got = read(m_fd, begin + kept, m_capacity - kept);
        if (got > 0) {
            m_end += got;
            m_bytesRead += got;
            return true;
        }
        if (got == 0) {
            m_atEnd = true;
            return false;
        }
        if (errno != EINTR)
            throwStreamError("cannot read standard input");
    }
}

} // namespace tally::cli
