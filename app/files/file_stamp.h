#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace tally::files {

// What tells one version of a file from another without reading it: the file it is (device
// and inode: a save by rename makes a new one), its size and its time of change to the
// nanosecond. Another program's save changes at least one of them.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    bool operator==(const FileStamp &other) const;
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};

// The stamp of the file a path leads to (through links), or nothing when there is none.
std::optional<FileStamp> fileStamp(const QString &filePath);

} // namespace tally::files
