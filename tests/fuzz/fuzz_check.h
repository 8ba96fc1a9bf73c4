#pragma once

// What every harness checks: the lines a run streams through the command line's reader and
// writer, in blocks as small as a few bytes, are the lines the window's collected run gives;
// both fail alike or not at all; a run whose fields all check out never fails on one; and the
// progress only rises.

#include "fd_line_reader.h"
#include "fd_line_writer.h"
#include "line_text.h"
#include "run_control.h"
#include "run_error.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace fuzz {

inline void require(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

// The fields of a case, separated by tabs; the text after the last field is the input.
class Fields {
public:
    Fields(const std::uint8_t *data, std::size_t size)
        : m_rest(reinterpret_cast<const char *>(data), size), m_size(size) {}

    // The next field, or `fallback` when the case has no more.
    std::string next(std::string_view fallback) {
        const std::size_t tab = m_rest.find('\t');
        if (tab == std::string_view::npos)
            return std::string(fallback);
        const std::string field(m_rest.substr(0, tab));
        m_rest.remove_prefix(tab + 1);
        return field;
    }
    std::string rest() const { return std::string(m_rest); }
    bool has(const std::string &flags, char flag) const {
        return flags.find(flag) != std::string::npos;
    }
    // Block sizes from 1 byte up, so that lines and line breaks fall across blocks.
    std::size_t readBlock() const { return 1 + m_size % 37; }
    std::size_t writeBlock() const { return 1 + m_size % 29; }

private:
    std::string_view m_rest;
    std::size_t m_size;
};

// A file in memory for the reader and the writer.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view contents = {}) : m_fd(memfd_create("fuzz", 0)) {
        require(m_fd >= 0, "memfd_create");
        require(write(m_fd, contents.data(), contents.size()) ==
                    static_cast<ssize_t>(contents.size()),
                "write the input");
        lseek(m_fd, 0, SEEK_SET);
    }
    ~MemoryFile() {
        if (m_fd >= 0)
            close(m_fd);
    }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    int fd() const { return m_fd; }
    std::string contents() const {
        std::string text;
        char block[4096];
        lseek(m_fd, 0, SEEK_SET);
        for (ssize_t got; (got = read(m_fd, block, sizeof block)) > 0;)
            text.append(block, static_cast<std::size_t>(got));
        return text;
    }

private:
    int m_fd;
};

class RisingProgress final : public tally::RunControl {
public:
    bool stopRequested() const override { return false; }
    void progress(int percent) override {
        require(percent >= 0 && percent <= 100, "progress within 0 to 100");
        require(percent > m_last, "progress rises");
        m_last = percent;
    }

private:
    int m_last = -1;
};

struct Outcome {
    std::optional<std::string> error; // the field error's text
    std::string lines;
    std::int64_t lineCount = 0;
    std::int64_t count = 0;
};

// `collect(control)` runs over the window's collected lines and gives an optional
// OperationResult; `stream(input, output, control)` runs over a stream and gives the count.
template <typename Collect, typename Stream>
void checkStreamedEqualsCollected(const Fields &fields, const std::string &input, bool fieldsValid,
                                  Collect collect, Stream stream) {
    Outcome collected;
    try {
        RisingProgress control;
        const auto result = collect(tally::LineText::fromText(input), control);
        require(result.has_value(), "a collected run that nothing stops has a result");
        collected.lines = result->lines.text();
        collected.lineCount = static_cast<std::int64_t>(result->lines.lineCount());
        collected.count = result->count;
    } catch (const tally::FieldError &error) {
        collected.error = error.what();
    }

    Outcome streamed;
    MemoryFile in(input), out;
    try {
        tally::cli::FdLineReader reader(in.fd(), fields.readBlock());
        tally::cli::FdLineWriter writer(out.fd(), fields.writeBlock());
        RisingProgress control;
        const std::optional<std::int64_t> count = stream(reader, writer, control);
        require(count.has_value(), "a streamed run that nothing stops has a count");
        writer.flush();
        streamed.count = *count;
        streamed.lineCount = writer.linesDrained();
    } catch (const tally::FieldError &error) {
        streamed.error = error.what();
    }
    streamed.lines = out.contents();

    require(collected.error == streamed.error, "both runs fail alike");
    require(!fieldsValid || !collected.error, "a run whose fields check out fails on none");
    if (collected.error)
        return;
    require(streamed.lines == collected.lines, "streamed lines equal collected lines");
    require(streamed.lineCount == collected.lineCount, "same line count");
    require(streamed.count == collected.count, "same count");
}

} // namespace fuzz
