#include "recovery_slot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lock file opened and locked without waiting, or -1 when another process holds it.
int lockedFile(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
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

} // namespace

RecoverySlot::~RecoverySlot() {
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

std::unique_ptr<RecoverySlot> RecoverySlot::claim(const QString &folder) {
    if (!QDir().mkpath(folder))
        return nullptr;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
    return nullptr;
}

namespace {

// A process that ended without closing may leave its lock file; one that still runs holds
// its lock.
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
        ::unlink(QFile::encodeName(lock.absoluteFilePath()).constData());
        ::close(fd);
    }
}

} // namespace

std::vector<std::unique_ptr<RecoverySlot>> RecoverySlot::leftBehind(const QString &folder) {
    removeAbandonedLocks(folder);
    std::vector<std::unique_ptr<RecoverySlot>> left;
    const QFileInfoList copies =
        QDir(folder).entryInfoList({QStringLiteral("*.copy")}, QDir::Files, QDir::Time);
    for (const QFileInfo &copy : copies) {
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

void RecoverySlot::removeCopy() {
    QFile::remove(copyPath());
}

// The copy goes before the lock file: a process that finds the lock free then finds no copy.
// A new copy that its process could not finish goes too.
void RecoverySlot::remove() {
    removeCopy();
    const QFileInfo copy(copyPath());
    for (const QString &unfinished : copy.dir().entryList(
             {u'.' + copy.fileName() + QStringLiteral(".*~")}, QDir::Files | QDir::Hidden))
        QFile::remove(copy.dir().filePath(unfinished));
    QFile::remove(lockPath());
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}

void RecoverySlot::releaseKeepingCopy() {
    QFile::remove(lockPath());
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}
