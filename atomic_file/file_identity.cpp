/*
 * Builds a FileIdentity from stat or fstat; both overloads share identityFrom and return nothing
 * when the call fails, leaving errno as the call set it.
 */
#include "file_identity.h"

#include <sys/stat.h>

namespace tally::atomic {

namespace {

FileIdentity identityFrom(const struct stat &info) {
    // Whole seconds and nanoseconds make one count: 2 s and 500 ns give 2000000500.
    constexpr std::int64_t kNsPerSecond = 1000000000;
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * kNsPerSecond + info.st_mtim.tv_nsec};
}

} // namespace

std::optional<FileIdentity> identityOf(const std::string &path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return identityFrom(info);
}

std::optional<FileIdentity> identityOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return std::nullopt;
    return identityFrom(info);
}

} // namespace tally::atomic
