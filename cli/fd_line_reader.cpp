/*
 * Implements FdLineReader, which pulls bytes from a descriptor or a list of files into a growing
 * block and hands them out one line at a time through the LineCutter. next scans for "\n" from
 * where the last scan stopped. When there is none, readMore moves the unread bytes to the block's
 * start, or doubles the block when they fill it, and reads again. A file that ends is followed by
 * the next one, so a line can span two files. Reads go through the decoder when one is set, and
 * every path is checked at construction.
 */
#include "fd_line_reader.h"

#include "stream_errors.h"
#include "text_encodings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tally::cli {

namespace {

constexpr const char *kStandardInputName = "standard input";

// A failed fstat or a non-regular file such as a pipe gives no size.
std::optional<std::int64_t> regularFileSize(int fd) {
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        return static_cast<std::int64_t>(status.st_size);
    return std::nullopt;
}

// The size of a file that can be read, its absence when it is not a regular file; a missing
// file or a folder fails here, before any line is read.
std::optional<std::int64_t> checkedSize(const std::string &path) {
    // For "-" the already open standard input is examined; no file named "-" is looked for.
    if (path == FdLineReader::kStandardInput)
        return regularFileSize(STDIN_FILENO);
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        throwStreamError("cannot read " + path);
    // stat succeeds on a folder, so errno is set here for the error that follows.
    if (S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        throwStreamError("cannot read " + path);
    }
    if (S_ISREG(status.st_mode))
        return static_cast<std::int64_t>(status.st_size);
    return std::nullopt;
}

// The total stays known only while every size is known: 10 and 20 give 30, but 10, a pipe and 20
// give nothing. Every path is still checked, so a missing last file fails.
std::optional<std::int64_t> totalSize(const std::vector<std::string> &paths) {
    std::optional<std::int64_t> total = 0;
    for (const std::string &path : paths) {
        const std::optional<std::int64_t> size = checkedSize(path);
        total = total && size ? std::optional(*total + *size) : std::nullopt;
    }
    return total;
}

void waitUntilReadable(int fd, const std::string &name) {
    pollfd entry{fd, POLLIN, 0};
    // Waits without a timeout and retries when a signal interrupts the wait.
    while (poll(&entry, 1, -1) < 0) {
        if (errno != EINTR)
            throwStreamError("cannot read " + name);
    }
}

} // namespace

// The block holds at least one byte; all three pointers start at its beginning, so the reader
// starts empty.
FdLineReader::FdLineReader(int fd, std::size_t blockSize)
    : m_fd(fd), m_name(kStandardInputName), m_block(std::max<std::size_t>(blockSize, 1)),
      m_next(m_block.data()), m_end(m_next), m_searched(m_next), m_totalBytes(regularFileSize(fd)) {
}

// The delegated constructor sees descriptor -1, so its size is unknown until it is replaced below.
// The first file is opened at once.
FdLineReader::FdLineReader(std::vector<std::string> paths, std::size_t blockSize)
    : FdLineReader(-1, blockSize) {
    m_paths = std::move(paths);
    if (m_paths.empty())
        m_paths.emplace_back(kStandardInput);
    m_totalBytes = totalSize(m_paths);
    openNextFile();
}

FdLineReader::~FdLineReader() {
    closeFile();
}

bool FdLineReader::next(SourceLine &line) {
    for (;;) {
        // Only the bytes after m_searched are scanned, so bytes looked at before a read are not
        // scanned again.
        const auto *newline = static_cast<const char *>(
            std::memchr(m_searched, '\n', static_cast<std::size_t>(m_end - m_searched)));
        if (newline) {
            line = m_cutter.lineBeforeNewline({m_next, static_cast<std::size_t>(newline - m_next)});
            m_next = m_searched = newline + 1;
            return true;
        }
        m_searched = m_end;
        // Once the input has ended no further read is tried; whatever is left becomes the last
        // line, without a newline.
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
    // When kept equals the capacity, the unread bytes fill the whole block from its start, so
    // growing needs no move. Otherwise they are moved to the start, and memmove is used because
    // the two ranges may overlap.
    if (kept == m_block.capacity()) {
        // One line fills the block.
        m_block.grow(2 * m_block.capacity());
    } else {
        std::memmove(m_block.data(), m_next, kept);
    }
    char *begin = m_block.data();
    m_next = begin;
    m_end = begin + kept;
    // The scan offset is kept relative to the moved bytes, so the search resumes where it stopped.
    m_searched = begin + searched;
    for (;;) {
        const std::size_t got = readSome(begin + kept, m_block.capacity() - kept);
        if (got > 0) {
            m_end += got;
            m_bytesRead += static_cast<std::int64_t>(got);
            return true;
        }
        // Zero means the current file has ended: the next file is opened and the same room is
        // filled from it, until the last file ends.
        if (!openNextFile()) {
            m_atEnd = true;
            return false;
        }
    }
}

std::size_t FdLineReader::readSome(char *to, std::size_t room) {
    if (!m_decoder)
        return readRaw(to, room);
    // The decoder pulls raw bytes through this callback as it needs them and writes the decoded
    // bytes into `to`.
    return m_decoder->read(to, room,
                           [this](char *raw, std::size_t size) { return readRaw(raw, size); });
}

std::size_t FdLineReader::readRaw(char *to, std::size_t room) {
    for (;;) {
        const ssize_t got = read(m_fd, to, room);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        // A non-blocking descriptor with nothing ready is waited on, an interrupted read is
        // retried, and any other error throws.
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            waitUntilReadable(m_fd, m_name);
        else if (errno != EINTR)
            throwStreamError("cannot read " + m_name);
    }
}

bool FdLineReader::openNextFile() {
    if (m_nextPath >= m_paths.size())
        return false;
    closeFile();
    // The decoder is told that a new file begins before any of its bytes are read.
    if (m_decoder)
        m_decoder->startFile();
    const std::string &path = m_paths[m_nextPath++];
    if (path == kStandardInput) {
        m_fd = STDIN_FILENO;
        m_name = kStandardInputName;
        return true;
    }
    m_name = path;
    m_fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        throwStreamError("cannot read " + path);
    m_ownsFd = true;
    return true;
}

void FdLineReader::closeFile() {
    // Only descriptors opened here are closed; standard input is never owned, so it stays open.
    if (m_ownsFd)
        close(m_fd);
    m_ownsFd = false;
}

} // namespace tally::cli
