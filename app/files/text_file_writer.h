#pragma once

#include "file_error.h"
#include "text_encoding.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tally::files {

// Writes the UTF-8 text to the file in the given encoding through a FileReplacement: only a
// new file that reached the disk whole replaces the old one, so a failed save (a full disk,
// the file-size limit) leaves the old file as it was, with the system's reason.
// UTF-8 is written byte for byte; for other encodings the text is converted, and a character
// the encoding cannot hold is an error (naming the character and its line) instead of a
// silent "?". The format's mark goes first, and its LF or CRLF replaces every line end. A target
// that is a folder or not a regular file is refused. Returns the error, or nothing on success.
// Touches no widget: callable from a worker thread.
std::optional<FileError> writeTextFile(const QString &filePath, QByteArrayView utf8,
                                       const TextFormat &format);

} // namespace tally::files
