#include "file_stamp.h"

#include "file_identity.h"

#include <QFile>

namespace tally::files {

bool FileStamp::operator==(const FileStamp &other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedNs == other.modifiedNs;
}

std::optional<FileStamp> fileStamp(const QString &filePath) {
    const auto identity = atomic::identityOf(QFile::encodeName(filePath).toStdString());
    if (!identity)
        return std::nullopt;
    return FileStamp{identity->device, identity->inode, identity->size, identity->modifiedNs};
}

} // namespace tally::files
