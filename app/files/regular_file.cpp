/*
 * Words for why an existing path is not a regular file.
 */
#include "regular_file.h"

#include <QCoreApplication>

namespace tally::files {

std::optional<QString> notRegularFileReason(const QFileInfo &info) {
    // isFile follows links, so a link to a regular file gives nothing, as does a missing path.
    if (!info.exists() || info.isFile())
        return std::nullopt;
    if (info.isDir())
        return QCoreApplication::translate("FileError", "it is a folder");
    return QCoreApplication::translate("FileError", "it is not a regular file");
}

} // namespace tally::files
