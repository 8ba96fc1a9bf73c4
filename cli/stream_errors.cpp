/*
 * Builds the StreamError message from the caller's wording and strerror of errno.
 */
#include "stream_errors.h"

#include <cerrno>
#include <cstring>

namespace tally::cli {

void throwStreamError(const std::string &doing) {
    throw StreamError(doing + ": " + std::strerror(errno));
}

} // namespace tally::cli
