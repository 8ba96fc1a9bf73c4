#pragma once

#include "file_identity.h"

#include <QString>

#include <optional>

namespace tally::files {

// What tells one version of a file from another without reading it, as the atomic save
// checks it before its rename.
using FileStamp = atomic::FileIdentity;

// The stamp of the file a path leads to (through links), or nothing when there is none.
std::optional<FileStamp> fileStamp(const QString &filePath);

} // namespace tally::files
