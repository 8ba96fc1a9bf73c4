#pragma once

#include "file_error.h"
#include "text_encoding.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

namespace tally::files {

// The window's limit for its in-memory text; a file whose text would pass it is refused.
inline constexpr qint64 kMaxTextBytes = qint64{1} << 30;

// Where a file's text goes as it is read, as UTF-8, block by block.
class TextDestination {
public:
    virtual ~TextDestination() = default;
    // Before the first block, and again when the file is read anew in another encoding: drops
    // what came before and makes room for about `expectedBytes`.
    virtual void begin(std::size_t expectedBytes) = 0;
    virtual void append(std::string_view bytes) = 0;
};

// What reading a file into a destination came to: its format, or an error.
struct ReadOutcome {
    TextFormat format;
    // NUL bytes and no UTF-16 or UTF-32 mark: a file that is no text, whose bytes the editor
    // holds one character each, so that they come back unchanged.
    bool binary = false;
    std::optional<FileError> error;

    bool ok() const { return !error.has_value(); }
};

// Reads a regular file whole into `into` as UTF-8, block by block. A byte-order mark names
// the encoding and is left out of the text; otherwise valid UTF-8 arrives byte for byte (line
// breaks, a final line break or its absence included), and a file that turns out not to be is
// read again from the start in the encoding the detector finds likeliest, and reported so.
// `chosen` skips the detection: the file is read in that encoding, without its mark if it
// has that encoding's. A missing or unreadable file, a folder or device, or a
// text above `byteLimit` bytes (before or after decoding) is an error naming the file and the
// reason; what `into` holds then is of no use. Touches no widget: call it from a worker thread
// for large files.
ReadOutcome readTextFile(const QString &filePath, TextDestination &into,
                         qint64 byteLimit = kMaxTextBytes,
                         std::optional<TextEncoding> chosen = std::nullopt);

struct OpenedText {
    QByteArray utf8; // the file's bytes, or their UTF-8 form
    TextFormat format;
    bool binary = false;
};

// Exactly one of the two is meaningful: `text` when `error` is empty.
struct ReadResult {
    OpenedText text;
    std::optional<FileError> error;

    bool ok() const { return !error.has_value(); }
};

// The same into a byte array.
ReadResult readTextFile(const QString &filePath, qint64 byteLimit = kMaxTextBytes,
                        std::optional<TextEncoding> chosen = std::nullopt);

} // namespace tally::files
