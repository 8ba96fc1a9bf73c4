/*
 * Takes a path's file identity in the file system's encoding.
 */
#include "file_stamp.h"

#include <QFile>

namespace tally::files {

std::optional<FileStamp> fileStamp(const QString &filePath) {
    return atomic::identityOf(QFile::encodeName(filePath).toStdString());
}

} // namespace tally::files
