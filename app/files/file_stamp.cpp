#include "file_stamp.h"

#include <QFile>

#include <sys/stat.h>

namespace tally::files {

bool FileStamp::operator==(const FileStamp &other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedNs == other.modifiedNs;
}

std::optional<FileStamp> fileStamp(const QString &filePath) {
    struct stat info {};
    if (::stat(QFile::encodeName(filePath).constData(), &info) != 0)
        return std::nullopt;
    constexpr std::int64_t kNsPerSecond = 1000000000;
    return FileStamp{
        static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
        static_cast<std::int64_t>(info.st_size),
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * kNsPerSecond + info.st_mtim.tv_nsec};
}

} // namespace tally::files
