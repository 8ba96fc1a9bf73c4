/*
 * Implements HeldLines. The constructor opens an unnamed temporary file and wraps it in an
 * FdLineWriter that receives the run's lines. passTo flushes that writer, rewinds the descriptor
 * and copies the file block by block into another LineSink. Writer and reader share one
 * descriptor, so the flush before lseek is what puts every buffered byte where read can reach it.
 */
#include "held_lines.h"

#include "stream_errors.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace tally::cli {

namespace {

constexpr const char *kName = "the temporary file that holds the result";

std::string temporaryFolder() {
    const char *folder = std::getenv("TMPDIR");
    // A relative or empty TMPDIR is ignored, so the file never lands relative to the working
    // directory.
    return folder && *folder == '/' ? folder : "/tmp";
}

// Unnamed from the start where the file system allows it, else named for a moment.
int unnamedFile() {
    const std::string folder = temporaryFolder();
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // Falls back to a named file only on errors that mean O_TMPFILE is unavailable there; any
    // other failure, such as a folder that cannot be written, is returned as it is.
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    std::string pattern = folder + "/.tallyline-held-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    // Unlinking at once leaves the open descriptor as the file's only reference, so nothing stays
    // behind in the folder.
    if (fd >= 0)
        ::unlink(name.data());
    return fd;
}

int openedUnnamedFile() {
    const int fd = unnamedFile();
    if (fd < 0)
        throwStreamError(std::string("cannot make ") + kName + " in " + temporaryFolder());
    return fd;
}

} // namespace

HeldLines::HeldLines()
    : m_fd(openedUnnamedFile()), m_writer(m_fd, LineSink::kDefaultBlockSize, kName) {}

HeldLines::~HeldLines() {
    ::close(m_fd);
}

void HeldLines::passTo(LineSink &output) {
    m_writer.flush();
    if (::lseek(m_fd, 0, SEEK_SET) != 0)
        throwStreamError(std::string("cannot read ") + kName);
    std::vector<char> block(LineSink::kDefaultBlockSize);
    // The writer's count of drained lines is handed on once, with the first block, not once for
    // each block.
    std::int64_t linesLeft = m_writer.linesDrained();
    for (;;) {
        const ssize_t got = ::read(m_fd, block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throwStreamError(std::string("cannot read ") + kName);
        if (got == 0)
            break;
        // The count goes with the first bytes; passLines only adds it up.
        output.passLines(std::string_view(block.data(), static_cast<std::size_t>(got)), linesLeft);
        linesLeft = 0;
    }
}

} // namespace tally::cli
