#pragma once

#include <QFileInfo>
#include <QString>

#include <optional>

namespace tally::files {

// Why an existing path cannot be read or replaced as a text file: it is a folder, a device or
// a FIFO. Nothing for a regular file (or a link to one) and for a path that does not exist.
std::optional<QString> notRegularFileReason(const QFileInfo &info);

} // namespace tally::files
