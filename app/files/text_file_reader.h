#pragma once

#include "file_error.h"
#include "text_encoding.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tally::files {

// The window's limit for its in-memory text; a file whose text would pass it is refused.
inline constexpr qint64 kMaxTextBytes = qint64{1} << 30;

struct OpenedText {
    QByteArray utf8;                            // the file's bytes, or their UTF-8 form
    TextEncoding encoding = TextEncoding::Utf8; // what the file was read as
};

// Exactly one of the two is meaningful: `text` when `error` is empty.
struct ReadResult {
    OpenedText text;
    std::optional<FileError> error;

    bool ok() const { return !error.has_value(); }
};

// Reads a regular file whole. Valid UTF-8 comes back byte for byte (line breaks, a byte-order
// mark, a final line break or its absence included); anything else is decoded as Windows-1251
// and reported so. A missing or unreadable file, a folder or device, or a text above
// `byteLimit` bytes (before or after decoding) is an error naming the file and the reason.
// Touches no widget: call it from a worker thread for large files.
ReadResult readTextFile(const QString &filePath, qint64 byteLimit = kMaxTextBytes);

} // namespace tally::files
