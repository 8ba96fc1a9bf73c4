#include "in_place_file.h"

#include "stream_errors.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tally::cli {

namespace {

std::string folderOf(const std::string &path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path names, through any symbolic links.
std::string resolved(const std::string &path) {
    char target[PATH_MAX];
    if (!realpath(path.c_str(), target))
        throwStreamError("cannot read " + path);
    return target;
}

} // namespace

InPlaceFile::InPlaceFile(const std::string &path) : m_path(path), m_target(resolved(path)) {
    struct stat status {};
    if (stat(m_target.c_str(), &status) != 0)
        throwStreamError("cannot read " + path);
    if (!S_ISREG(status.st_mode))
        throw StreamError("cannot edit " + path + " in place: not a regular file");
    // A short name of its own, so that a file whose name is near the longest allowed still
    // gets one.
    std::string pattern = folderOf(m_target) + "/.tallyline-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    m_fd = mkostemp(name.data(), O_CLOEXEC);
    if (m_fd < 0)
        throwStreamError("cannot make a temporary file beside " + path);
    m_temporary = name.data();
    // An owner other than the user can be kept only by root; the mode always.
    if (status.st_uid != geteuid() || status.st_gid != getegid())
        (void)fchown(m_fd, status.st_uid, status.st_gid);
    if (fchmod(m_fd, status.st_mode & 07777) != 0) {
        const int reason = errno;
        close(m_fd);
        unlink(m_temporary.c_str());
        errno = reason;
        throwStreamError("cannot keep the mode of " + path);
    }
}

InPlaceFile::~InPlaceFile() {
    if (m_fd >= 0)
        close(m_fd);
    if (!m_committed && !m_temporary.empty())
        unlink(m_temporary.c_str());
}

void InPlaceFile::commit() {
    if (fsync(m_fd) != 0)
        throwStreamError("cannot write " + m_path);
    const int fd = m_fd;
    m_fd = -1;
    if (close(fd) != 0)
        throwStreamError("cannot write " + m_path);
    if (rename(m_temporary.c_str(), m_target.c_str()) != 0)
        throwStreamError("cannot replace " + m_path);
    m_committed = true;
}

} // namespace tally::cli
