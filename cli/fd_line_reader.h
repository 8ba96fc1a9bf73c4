#pragma once

#include "growing_block.h"
#include "line_source.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tally::cli {

class InputDecoder;

// Reads the lines of a file descriptor in blocks, so a run's input is never held whole: only
// the block and the line it is reading (the block grows for a line longer than itself). A
// failed read is a StreamError, not the end of the input. A descriptor left non-blocking by
// whoever opened it is waited on, not taken for a failure.
class FdLineReader final : public LineSource {
public:
    static constexpr std::size_t kDefaultBlockSize = std::size_t{64} << 10;
    static constexpr const char *kStandardInput = "-";

    // Reads `fd`, which messages call standard input.
    explicit FdLineReader(int fd, std::size_t blockSize = kDefaultBlockSize);
    // Reads the files one after the other as one text, as `cat` joins them; "-" is standard
    // input. Every file is looked at first, so a missing one fails before any line is read.
    explicit FdLineReader(std::vector<std::string> paths,
                          std::size_t blockSize = kDefaultBlockSize);
    ~FdLineReader() override;
    FdLineReader(const FdLineReader &) = delete;
    FdLineReader &operator=(const FdLineReader &) = delete;

    bool next(SourceLine &line) override;

    std::int64_t bytesRead() const { return m_bytesRead; }
    // Each file's bytes go through `decoder` (kept by the caller) before they are cut into lines.
    void setDecoder(InputDecoder *decoder) { m_decoder = decoder; }
    // The size of the input when every part is a regular file, known before reading it.
    std::optional<std::int64_t> totalBytes() const { return m_totalBytes; }

private:
    // Keeps the unread part, makes room behind it and reads; false at the end of the input.
    bool readMore();
    // Reads into `to`, waiting while a non-blocking input has nothing yet; 0 at its end.
    std::size_t readSome(char *to, std::size_t room);
    std::size_t readRaw(char *to, std::size_t room);
    // Goes on with the next file; false after the last.
    bool openNextFile();
    void closeFile();

    std::vector<std::string> m_paths;
    std::size_t m_nextPath = 0;
    int m_fd;
    bool m_ownsFd = false;
    // What messages call the input being read.
    std::string m_name;
    GrowingBlock m_block;
    const char *m_next;
    const char *m_end;
    // Where the search for the next "\n" goes on after a read.
    const char *m_searched;
    LineCutter m_cutter;
    bool m_atEnd = false;
    InputDecoder *m_decoder = nullptr;
    std::int64_t m_bytesRead = 0;
    std::optional<std::int64_t> m_totalBytes;
};

} // namespace tally::cli
