#pragma once

#include <optional>
#include <string>

namespace tally::atomic {

// An attribute that could not be carried over: its name and the system's errno.
struct AttributeFailure {
    std::string name;
    int error = 0;
};

// Copies every extended attribute of the file at `from` to the open file `to`, the access
// ACL among them (it is the attribute "system.posix_acl_access"), so that the new file grants
// exactly what the old one did. An attribute the new file already has with the same value
// (a security label the system gave it) counts as kept. A file system without attributes has
// none to copy. Read by path: a file the user may write but not read has attributes too.
std::optional<AttributeFailure> copyExtendedAttributes(const std::string &from, int to);

} // namespace tally::atomic
