#pragma once

#include <stdexcept>
#include <string>

namespace tally::cli {

// Reading standard input or writing standard output failed; the message names the stream and
// the system's reason.
class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whoever read standard output has gone (a closed pipe): the run ends quietly.
class ClosedPipe : public std::exception {
public:
    const char *what() const noexcept override { return "standard output was closed"; }
};

// `doing` ("cannot read standard input") followed by the reason of the current errno.
[[noreturn]] void throwStreamError(const std::string &doing);

} // namespace tally::cli
