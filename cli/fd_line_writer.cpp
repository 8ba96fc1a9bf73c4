#include "fd_line_writer.h"

#include "stream_errors.h"
#include "text_encodings.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace tally::cli {

namespace {

// A descriptor left non-blocking by whoever opened it may take no more for a while.
void waitUntilWritable(int fd, const std::string &name) {
    pollfd entry{fd, POLLOUT, 0};
    while (poll(&entry, 1, -1) < 0) {
        if (errno != EINTR)
            throwStreamError("cannot write " + name);
    }
}

} // namespace

void FdLineWriter::drain(std::string_view lines, std::int64_t) {
    writeEncoded(lines, false);
}

void FdLineWriter::writeEncoded(std::string_view utf8, bool last) {
    if (!m_encoder)
        return writeAll(utf8);
    const std::optional<std::string_view> encoded = m_encoder->encode(utf8, last);
    if (!encoded)
        throw StreamError("cannot write " + m_name + ": " + m_encoder->problem());
    writeAll(*encoded);
}

void FdLineWriter::writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(m_fd, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            waitUntilWritable(m_fd, m_name);
            continue;
        }
        if (errno == EPIPE)
            throw ClosedPipe();
        throwStreamError("cannot write " + m_name);
    }
}

void FdLineWriter::close() {
    flush();
    // The mark of an empty text, and what a converter still holds.
    writeEncoded({}, true);
    // Some file systems report a failed write only when the file is closed. A descriptor that
    // was never open had nothing written to it, or the write already failed.
    if (::close(m_fd) != 0 && errno != EBADF && errno != EINTR)
        throwStreamError("cannot write " + m_name);
}

} // namespace tally::cli
