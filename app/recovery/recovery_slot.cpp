#include "recovery_slot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tally::app {

namespace {

// The lock file opened and locked without waiting, or -1 when another process holds it. A
// link in its place is not followed.
int lockedFile(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    // A lock file removed as abandoned between the open and the lock is no lock at all.
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) != 0 || ::stat(QFile::encodeName(path).constData(), &named) != 0 ||
        opened.st_ino != named.st_ino || opened.st_dev != named.st_dev) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Why the folder cannot be trusted with copies, or nothing. Looked at through a descriptor
// opened without following a link, so that what is checked is what is used; the folder is
// made the user's alone on the way.
std::optional<QString> untrustedFolderReason(const QString &folder, bool makePrivate) {
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP || errno == ENOTDIR
                   ? QCoreApplication::translate("RecoverySlot",
                                                 "%1 is a symbolic link or not a folder")
                         .arg(folder)
                   : QStringLiteral("%1: %2").arg(folder, qt_error_string(errno));
    struct stat info {};
    std::optional<QString> reason;
    if (::fstat(fd, &info) != 0)
        reason = QStringLiteral("%1: %2").arg(folder, qt_error_string(errno));
    else if (info.st_uid != ::geteuid())
        reason =
            QCoreApplication::translate("RecoverySlot", "%1 belongs to another user").arg(folder);
    else if ((info.st_mode & 077) != 0 && (!makePrivate || ::fchmod(fd, 0700) != 0))
        reason =
            QCoreApplication::translate("RecoverySlot", "%1 is open to other users").arg(folder);
    ::close(fd);
    return reason;
}

// A copy the user's own window wrote: a regular file of the user's, not a link.
bool isOwnCopy(const QFileInfo &copy) {
    struct stat info {};
    return ::lstat(QFile::encodeName(copy.absoluteFilePath()).constData(), &info) == 0 &&
           S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

} // namespace

RecoverySlot::~RecoverySlot() {
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

std::unique_ptr<RecoverySlot> RecoverySlot::claim(const QString &folder, QString *whyNot) {
    const auto refuse = [whyNot](const QString &reason) {
        if (whyNot)
            *whyNot = reason;
        return nullptr;
    };
    if (!QDir().mkpath(folder))
        return refuse(QCoreApplication::translate("RecoverySlot", "%1 cannot be made").arg(folder));
    if (const std::optional<QString> reason = untrustedFolderReason(folder, true))
        return refuse(*reason);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString base = QDir(folder).filePath(
            QStringLiteral("%1-%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (QFileInfo::exists(base + QStringLiteral(".lock")) ||
            QFileInfo::exists(base + QStringLiteral(".copy")))
            continue;
        const int fd = lockedFile(base + QStringLiteral(".lock"));
        if (fd >= 0)
            return std::unique_ptr<RecoverySlot>(new RecoverySlot(base, fd));
    }
    return refuse(QCoreApplication::translate("RecoverySlot", "%1 holds no place for a new copy")
                      .arg(folder));
}

namespace {

// The unfinished copies and the journals beside a copy: ".<id>.copy.*~".
QStringList hiddenFilesOf(const QString &copyPath) {
    const QFileInfo copy(copyPath);
    QStringList paths;
    for (const QString &name : copy.dir().entryList(
             {u'.' + copy.fileName() + QStringLiteral(".*~")}, QDir::Files | QDir::Hidden))
        paths.append(copy.dir().filePath(name));
    return paths;
}

// A process that ended without closing may leave its lock file and its journals; one that
// still runs holds its lock.
void removeAbandonedLocks(const QString &folder) {
    const QDir dir(folder);
    for (const QFileInfo &lock :
         dir.entryInfoList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden)) {
        const QString base = lock.absolutePath() + u'/' + lock.completeBaseName();
        if (QFileInfo::exists(base + QStringLiteral(".copy")))
            continue;
        const int fd = lockedFile(lock.absoluteFilePath());
        if (fd < 0)
            continue;
        for (const QString &hidden : hiddenFilesOf(base + QStringLiteral(".copy")))
            QFile::remove(hidden);
        ::unlink(QFile::encodeName(lock.absoluteFilePath()).constData());
        ::close(fd);
    }
}

} // namespace

std::vector<std::unique_ptr<RecoverySlot>> RecoverySlot::leftBehind(const QString &folder) {
    std::vector<std::unique_ptr<RecoverySlot>> left;
    if (untrustedFolderReason(folder, false))
        return left;
    removeAbandonedLocks(folder);
    const QFileInfoList copies =
        QDir(folder).entryInfoList({QStringLiteral("*.copy")}, QDir::Files, QDir::Time);
    for (const QFileInfo &copy : copies) {
        if (!isOwnCopy(copy))
            continue;
        const QString base = copy.absolutePath() + u'/' + copy.completeBaseName();
        const int fd = lockedFile(base + QStringLiteral(".lock"));
        if (fd < 0)
            continue; // its process still runs, or another new one offers it
        // Its process may have ended cleanly between the listing and the lock.
        if (!QFileInfo::exists(copy.absoluteFilePath())) {
            ::unlink(QFile::encodeName(base + QStringLiteral(".lock")).constData());
            ::close(fd);
            continue;
        }
        left.push_back(std::unique_ptr<RecoverySlot>(new RecoverySlot(base, fd)));
    }
    return left;
}

QString RecoverySlot::journalPath(quint64 number) const {
    const QFileInfo copy(copyPath());
    return copy.dir().filePath(u'.' + copy.fileName() + QStringLiteral(".j%1~").arg(number));
}

std::optional<QString> RecoverySlot::nameAsCopy(const QString &journal) const {
    const QFileInfo copy(copyPath());
    const QByteArray named = QFile::encodeName(copy.filePath());
    const QByteArray second =
        QFile::encodeName(copy.dir().filePath(u'.' + copy.fileName() + QStringLiteral(".name~")));
    ::unlink(second.constData());
    if (::link(QFile::encodeName(journal).constData(), second.constData()) != 0)
        return qt_error_string(errno);
    if (::rename(second.constData(), named.constData()) != 0) {
        const int error = errno;
        ::unlink(second.constData());
        if (QFileInfo(copy.filePath()).isDir())
            return QCoreApplication::translate("FileError", "it is a folder");
        return qt_error_string(error);
    }
    // The new name lasts a crash only once the folder is on the disk.
    const int folder = ::open(QFile::encodeName(copy.absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

void RecoverySlot::removeHiddenFiles() {
    for (const QString &hidden : hiddenFilesOf(copyPath()))
        QFile::remove(hidden);
}

void RecoverySlot::removeCopy() {
    QFile::remove(copyPath());
}

// The copy goes before the lock file: a process that finds the lock free then finds no copy.
// A new copy that its process could not finish goes too, and the journals.
void RecoverySlot::remove() {
    removeCopy();
    removeHiddenFiles();
    QFile::remove(lockPath());
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}

void RecoverySlot::releaseKeepingCopy() {
    removeHiddenFiles();
    QFile::remove(lockPath());
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}

} // namespace tally::app
