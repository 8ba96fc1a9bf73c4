#pragma once

#include "line_sink.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tally::cli {

class OutputEncoder;

// Writes a run's lines to a file descriptor as they are made, a block at a time. A write that
// fails is a StreamError (a closed pipe is ClosedPipe), never a silent loss.
class FdLineWriter final : public LineSink {
public:
    // `name` is what messages call the output.
    explicit FdLineWriter(int fd, std::size_t blockSize = kDefaultBlockSize,
                          std::string name = "standard output")
        : LineSink(blockSize), m_fd(fd), m_name(std::move(name)) {}

    // Writes what is left and closes the descriptor, reporting what the system reports then.
    void close();
    // The lines go out through `encoder` (kept by the caller) in its encoding.
    void setEncoder(OutputEncoder *encoder) { m_encoder = encoder; }

private:
    void drain(std::string_view lines, std::int64_t lineCount) override;
    void writeAll(std::string_view bytes);
    void writeEncoded(std::string_view utf8, bool last);

    int m_fd;
    std::string m_name;
    OutputEncoder *m_encoder = nullptr;
};

} // namespace tally::cli
