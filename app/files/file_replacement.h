#pragma once

#include "file_swap.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tally::files {

// Puts new contents in place of a file all at once, through the same FileSwap as the command
// line's --in-place: a new file beside the target takes the old one's owner, mode, ACL and
// extended attributes; every write and the flush are checked; a file changed by another
// program meanwhile, one the user may not write, one with other names (hard links) and one
// that is no regular file are refused. A link is followed, so the link stays. Any failure
// leaves the old file byte for byte as it was and no new file behind, with the reason in the
// user's language ("No space left on device").
class FileReplacement {
public:
    // A file that does not exist yet is made with `newFileMode` less the umask.
    explicit FileReplacement(const QString &filePath, unsigned newFileMode = 0666);

    // Each returns the reason of a failure, or nothing. After one failure the others fail too.
    std::optional<QString> open();
    std::optional<QString> write(QByteArrayView bytes);
    std::optional<QString> commit();
    // Drops the new file; the old one stays.
    void cancel() { m_swap.cancel(); }

private:
    atomic::FileSwap m_swap;
};

// The reason of a failed swap, in the user's language.
QString swapFailureReason(const atomic::SwapFailure &failure);

} // namespace tally::files
