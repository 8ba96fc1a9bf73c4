#pragma once

#include "file_identity.h"
#include "swap_failure.h"

#include <cstddef>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace tally::atomic {

// What a swap may do beyond the safe default.
struct SwapRules {
    // A file that does not exist yet is made with this mode less the umask; false: a missing
    // file is Unreadable (ENOENT).
    bool mayCreate = true;
    unsigned newFileMode = 0666;
    // The user agreed that a file with other names (hard links) becomes a file of its own:
    // the other names keep the old text.
    bool splitHardLinks = false;
};

// Puts new contents in place of a file all at once: the bytes go to a new file beside the
// target (a symbolic link is followed, so the link stays), which takes the old file's owner,
// group, mode, ACL and extended attributes, or the swap is refused. Every write and the flush
// to the disk are checked; right before the rename the old file must still be the one seen
// at open (device, inode, size, time of change), and after it the folder is flushed too, so
// that the new name survives a power cut. A file the user may not write by its permissions
// is refused, as is one with other names unless the rules allow it. Until commit, and after
// any failure, the old file is byte for byte as it was and no new file is left behind, also
// when a termination signal ends the process (see PendingFiles).
class FileSwap {
public:
    explicit FileSwap(std::string path, SwapRules rules = {});
    ~FileSwap(); // drops a new file that was not committed
    FileSwap(const FileSwap &) = delete;
    FileSwap &operator=(const FileSwap &) = delete;

    // Each returns the failure, or nothing. After one failure the others fail the same way.
    std::optional<SwapFailure> open();
    std::optional<SwapFailure> write(const char *bytes, std::size_t size);
    std::optional<SwapFailure> commit();
    // Drops the new file; the old one stays.
    void cancel();

    // The new file, open for writing, after a successful open.
    int descriptor() const { return m_fd; }
    // The file the bytes go to: the path given, or the end of its links.
    const std::string &target() const { return m_target; }
    // The old file as open saw it (nothing for a new one).
    const std::optional<FileIdentity> &identity() const { return m_identity; }

private:
    std::optional<SwapFailure> fail(SwapFailure failure);
    std::optional<SwapFailure> failWith(SwapFailure::Kind kind, int error);
    std::optional<SwapFailure> checkOld(const struct stat &old);
    std::optional<SwapFailure> makeNewFile(unsigned mode);
    std::optional<SwapFailure> takeOver(const struct stat &old);
    bool oldFileUnchanged() const;

    std::string m_path;
    SwapRules m_rules;
    std::string m_target;
    std::string m_newPath;
    std::optional<FileIdentity> m_identity;
    int m_fd = -1;
    std::optional<SwapFailure> m_failure;
};

} // namespace tally::atomic
