#pragma once

#include "file_stamp.h"
#include "text_encoding.h"

#include <QString>

#include <optional>

namespace tally::app {

// The file a text stands for, none when the path is empty: where Save writes it, in which
// encoding, with or without a byte-order mark and with which line ends, and the file as this window
// last read or wrote it (nothing for a file it has not seen), so that another program's change
// since shows.
struct FileBinding {
    QString path;
    tally::files::TextFormat format;
    std::optional<tally::files::FileStamp> stamp;
};

} // namespace tally::app
