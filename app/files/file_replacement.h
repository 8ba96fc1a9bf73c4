#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tally::files {

// Puts new contents in place of a file all at once: the bytes go to a new file beside the
// target, every write and the flush to the disk are checked, and only a whole new file is
// renamed over the old one. A link is followed, so the link stays and its target gets the
// new contents; the old file's mode (and, where the process may, its owner) carries over.
// Any failure leaves the old file byte for byte as it was and no new file behind, with the
// system's reason ("No space left on device").
class FileReplacement {
public:
    // A file that does not exist yet is made with `newFileMode` less the umask.
    explicit FileReplacement(const QString &filePath, unsigned newFileMode = 0666);
    ~FileReplacement(); // removes a new file that was not committed
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // Each returns the reason of a failure, or nothing. After one failure the others fail too.
    std::optional<QString> open();
    std::optional<QString> write(QByteArrayView bytes);
    std::optional<QString> commit();
    // Drops the new file; the old one stays.
    void cancel();

private:
    std::optional<QString> fail(int error);

    QString m_filePath;
    QString m_targetPath;
    QString m_newPath;
    unsigned m_newFileMode;
    int m_fd = -1;
    std::optional<QString> m_failure;
};

} // namespace tally::files
