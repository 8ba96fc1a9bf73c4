#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tally::atomic {

// What tells one version of a file from another without reading it: the file it is (device
// and inode: a save by rename makes a new one), its size and its time of change to the
// nanosecond. Another program's save, append or rename over it changes at least one of them.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    bool operator==(const FileIdentity &other) const = default;
};

// The identity of the file a path leads to (through links), or nothing when there is none.
std::optional<FileIdentity> identityOf(const std::string &path);
// The identity of an open file.
std::optional<FileIdentity> identityOf(int fd);

} // namespace tally::atomic
