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
// UTF-8 is written byte for byte; for Windows-1251 the text is converted, and a character
// that encoding cannot hold is an error (naming the character and its line) instead of a
// silent "?". A target that is a folder or not a regular file is refused. Returns the error,
// or nothing on success. Touches no widget: callable from a worker thread.
std::optional<FileError> writeTextFile(const QString &filePath, QByteArrayView utf8,
                                       TextEncoding encoding);

} // namespace tally::files
