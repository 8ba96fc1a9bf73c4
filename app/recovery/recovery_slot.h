#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tally::app {

// A recovery copy's place in the recovery folder, "<id>.copy", and its lock "<id>.lock". The
// process that writes the copy holds the lock (flock) for as long as it runs; the system lets
// go of it when the process ends in any way. A copy whose lock nobody holds is left from a
// process that is gone, and the process that takes the lock is the only one to offer it.
class RecoverySlot {
public:
    ~RecoverySlot(); // lets go of the lock; the copy stays unless removed
    RecoverySlot(const RecoverySlot &) = delete;
    RecoverySlot &operator=(const RecoverySlot &) = delete;

    // A new slot of this process in `folder` (made, for the user alone, when missing), or
    // nothing when the folder cannot hold one (`whyNot` says why). A folder that is a
    // symbolic link or belongs to another user is not used, nor made the user's.
    static std::unique_ptr<RecoverySlot> claim(const QString &folder, QString *whyNot = nullptr);
    // The copies of processes that are gone, newest first, each locked for this process. Only
    // what the user's own windows can have written is trusted: none at all unless the folder
    // is a real folder of the user's, open to nobody else (mode 0700), and of its copies only
    // the user's own regular files. Lock files without a copy that no process holds go.
    static std::vector<std::unique_ptr<RecoverySlot>> leftBehind(const QString &folder);

    QString copyPath() const { return m_base + QStringLiteral(".copy"); }
    // A hidden journal beside the copy, the `number`th of this slot: it is the copy once
    // named so (one file under two names), and goes with the slot.
    QString journalPath(quint64 number) const;
    // Names `journal` the copy in one step (a second name, put over the old copy's), flushed
    // to the disk; the reason of a failure.
    std::optional<QString> nameAsCopy(const QString &journal) const;
    // Deletes the copy and the lock file; the slot is no longer usable.
    void remove();
    // Deletes the copy only.
    void removeCopy();
    // Deletes the lock file and lets go of the lock: the copy is left for the next start.
    void releaseKeepingCopy();

private:
    RecoverySlot(QString base, int lockFd) : m_base(std::move(base)), m_lockFd(lockFd) {}
    QString lockPath() const { return m_base + QStringLiteral(".lock"); }
    void removeHiddenFiles();

    QString m_base;
    int m_lockFd;
};

} // namespace tally::app
