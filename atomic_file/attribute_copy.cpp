#include "attribute_copy.h"

#include <cerrno>
#include <cstring>
#include <sys/xattr.h>
#include <vector>

namespace tally::atomic {

namespace {

// The value of one attribute, or the errno of the failure. The size is asked first and asked
// again when another program changes the value between the two calls.
template <typename Get> int readAttribute(Get get, std::vector<char> &value) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0)
            return errno;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = get(value.data(), value.size());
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
int attributeNames(const std::string &path, std::vector<char> &names) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::listxattr(path.c_str(), nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? 0 : errno;
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::listxattr(path.c_str(), names.data(), names.size());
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

std::optional<AttributeFailure> copyExtendedAttributes(const std::string &from, int to) {
    std::vector<char> names;
    if (const int error = attributeNames(from, names))
        return AttributeFailure{"", error};
    std::vector<char> value, present;
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
        const char *name = names.data() + at;
        const auto ofOld = [&](void *into, std::size_t size) {
            return ::getxattr(from.c_str(), name, into, size);
        };
        const auto ofNew = [&](void *into, std::size_t size) {
            return ::fgetxattr(to, name, into, size);
        };
        if (const int error = readAttribute(ofOld, value)) {
            if (error == ENODATA)
                continue; // removed since the listing
            return AttributeFailure{name, error};
        }
        if (::fsetxattr(to, name, value.data(), value.size(), 0) == 0)
            continue;
        const int error = errno;
        if (readAttribute(ofNew, present) == 0 && present == value)
            continue;
        return AttributeFailure{name, error};
    }
    return std::nullopt;
}

} // namespace tally::atomic
