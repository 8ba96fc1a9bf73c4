#include "file_replacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tally::files {

namespace {

constexpr int kNameAttempts = 100;

QByteArray encoded(const QString &path) {
    return QFile::encodeName(path);
}

// Where the bytes belong: the file a link leads to (through every link of a chain, also to
// a target that does not exist yet), else the path itself.
QString targetOf(const QString &path) {
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops) {
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical;
        info = QFileInfo(info.symLinkTarget());
    }
    return info.absoluteFilePath();
}

QString newFileName(const QString &targetPath) {
    const QFileInfo target(targetPath);
    const QString suffix =
        QString::number(QRandomGenerator::global()->generate64(), 36).rightJustified(13, u'0');
    return target.dir().filePath(QStringLiteral(".%1.%2~").arg(target.fileName(), suffix));
}

int closeChecked(int fd) {
    // After close the descriptor is gone whatever it returns; EINTR is no failure to write.
    const int result = ::close(fd);
    return result == 0 || errno == EINTR ? 0 : errno;
}

} // namespace

FileReplacement::FileReplacement(const QString &filePath, unsigned newFileMode)
    : m_filePath(filePath), m_newFileMode(newFileMode) {}

FileReplacement::~FileReplacement() {
    cancel();
}

std::optional<QString> FileReplacement::fail(int error) {
    cancel();
    m_failure = qt_error_string(error);
    return m_failure;
}

std::optional<QString> FileReplacement::open() {
    if (m_failure)
        return m_failure;
    m_targetPath = targetOf(m_filePath);
    struct stat old {};
    const bool exists = ::stat(encoded(m_targetPath).constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return fail(errno);
    // A file the user may not write is not replaced behind its back either.
    if (exists && ::access(encoded(m_targetPath).constData(), W_OK) != 0)
        return fail(errno);
    const mode_t mode = exists ? (old.st_mode & 07777) : static_cast<mode_t>(m_newFileMode);
    for (int attempt = 0; attempt < kNameAttempts && m_fd < 0; ++attempt) {
        m_newPath = newFileName(m_targetPath);
        m_fd =
            ::open(encoded(m_newPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_newPath.clear();
        return fail(errno);
    }
    if (exists) {
        // Owner first: a change of owner clears the set-user and set-group bits.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            (void)::fchown(m_fd, old.st_uid, old.st_gid); // only root may; others own the copy
        if (::fchmod(m_fd, old.st_mode & 07777) != 0)
            return fail(errno);
    }
    return std::nullopt;
}

std::optional<QString> FileReplacement::write(QByteArrayView bytes) {
    if (m_failure)
        return m_failure;
    const char *next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return fail(errno);
        if (written == 0)
            return fail(ENOSPC);
        next += written;
        left -= written;
    }
    return std::nullopt;
}

std::optional<QString> FileReplacement::commit() {
    if (m_failure)
        return m_failure;
    if (::fsync(m_fd) != 0)
        return fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (const int error = closeChecked(fd))
        return fail(error);
    if (::rename(encoded(m_newPath).constData(), encoded(m_targetPath).constData()) != 0)
        return fail(errno);
    m_newPath.clear();
    // The rename itself reaches the disk with the folder; a folder that cannot be synced
    // still holds the new file.
    const int folder = ::open(encoded(QFileInfo(m_targetPath).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

void FileReplacement::cancel() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_newPath.isEmpty()) {
        ::unlink(encoded(m_newPath).constData());
        m_newPath.clear();
    }
}

} // namespace tally::files
