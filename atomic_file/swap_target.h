#pragma once

#include <string>
#include <variant>

namespace tally::atomic {

// Where a path's new bytes belong: the file at the end of its chain of symbolic links (which
// may not exist yet), so that the links stay. A link met in /proc is another process's
// descriptor (/dev/stdin, /dev/fd/N): its target is whatever that descriptor was opened on,
// never a file the user named, and it is refused as such.
struct DescriptorLink {};

// The target path, DescriptorLink, or the errno that stopped the walk.
std::variant<std::string, DescriptorLink, int> swapTargetOf(const std::string &path);

// The folder part of a path ("." for a bare name).
std::string folderOf(const std::string &path);

} // namespace tally::atomic
