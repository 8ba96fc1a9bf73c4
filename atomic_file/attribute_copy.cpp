#include "attribute_copy.h"

#include <cerrno>
#include <cstring>
#include <sys/xattr.h>
#include <vector>

namespace tally::atomic {

namespace {

// The value of one attribute, or the errno of the failure. The size is asked first and asked
// again when another program changes the value between the two calls.
int readAttribute(int fd, const char *name, std::vector<char> &value) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
        if (size < 0)
            return errno;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::fgetxattr(fd, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return 0;
        }
        if (errno != ERANGE)
            return errno;
    }
    return ERANGE;
}

// The names of the attributes, each ending in a null, or the errno.
int attributeNames(int fd, std::vector<char> &names) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? 0 : errno;
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(fd, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return 0;
        }
        if (errno != ERANGE)
            return errno;
    }
    return ERANGE;
}

} // namespace

std::optional<AttributeFailure> copyExtendedAttributes(int from, int to) {
    std::vector<char> names;
    if (const int error = attributeNames(from, names))
        return AttributeFailure{"", error};
    std::vector<char> value, present;
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
        const char *name = names.data() + at;
        if (const int error = readAttribute(from, name, value)) {
            if (error == ENODATA)
                continue; // removed since the listing
            return AttributeFailure{name, error};
        }
        if (::fsetxattr(to, name, value.data(), value.size(), 0) == 0)
            continue;
        const int error = errno;
        if (readAttribute(to, name, present) == 0 && present == value)
            continue;
        return AttributeFailure{name, error};
    }
    return std::nullopt;
}

} // namespace tally::atomic
