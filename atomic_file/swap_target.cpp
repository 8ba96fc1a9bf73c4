/*
 * Follows a path's chain of symbolic links by hand, with lstat then readlink, to the file that
 * should take the new bytes. It stops with DescriptorLink at a link inside /proc, and with an
 * errno on a failure or after too many links.
 */
#include "swap_target.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace tally::atomic {

namespace {

constexpr int kMostLinks = 40;

bool inProc(const std::string &folder) {
    char real[PATH_MAX];
    if (!::realpath(folder.c_str(), real))
        return false;
    const std::string resolved = real;
    // The six-character compare needs the slash, so "/procfs" does not count as /proc.
    return resolved == "/proc" || resolved.compare(0, 6, "/proc/") == 0;
}

} // namespace

std::string folderOf(const std::string &path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // For example, "/a" gives "/", "a/b/c" gives "a/b" and "name" gives ".".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::variant<std::string, DescriptorLink, int> swapTargetOf(const std::string &path) {
    std::string current = path;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0)
            return errno == ENOENT ? std::variant<std::string, DescriptorLink, int>(current)
                                   : errno;
        if (!S_ISLNK(info.st_mode))
            return current;
        const std::string folder = folderOf(current);
        if (inProc(folder))
            return DescriptorLink{};
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
        if (length < 0)
            return errno;
        target[length] = '\0';
        // A relative target is read against the link's folder: link a/l holding x gives a/x.
        current = target[0] == '/' ? std::string(target) : folder + "/" + target;
    }
    return ELOOP;
}

} // namespace tally::atomic
