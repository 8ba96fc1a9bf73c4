#pragma once

#include "file_stamp.h"
#include "text_encoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace tally::app {

// What a recovery copy's text belongs to: the file the editor stood for (empty for none), the
// format it is saved in and the file as the window last read or wrote it.
struct RecoveryOwner {
    QString filePath;
    tally::files::TextFormat format;
    std::optional<tally::files::FileStamp> fileStamp;
};

// A copy found on disk: whom it belongs to, when it was written and how large its text is.
struct RecoveryCopyInfo {
    QString copyPath;
    RecoveryOwner owner;
    QDateTime written;
    qint64 textBytes = 0;
    // What of the text cannot come back, in the user's words; empty when all of it can.
    QString problem;
    // False when none of it can: the file its edits were made on has changed since.
    bool restorable = true;
    // For a journal on an opened file: the encoding the file was read in.
    std::optional<tally::files::TextEncoding> baseEncoding;
};

// The folder of the recovery copies: "tallyline/recovery" in the user's state folder
// ($XDG_STATE_HOME, by default ~/.local/state).
QString recoveryFolder();

// A copy is a journal (the base text and the edits made on it since) or, written whole by
// writeRecoveryCopy, the text itself after a short header; both are read alike.

// The note a journal keeps about whom its text belongs to, and the encoding a file base was
// read in.
std::string recoveryNote(const RecoveryOwner &owner,
                         std::optional<tally::files::TextEncoding> baseEncoding);

// Writes the copy anew (a new file renamed over the old one): a short header, then the text
// byte for byte. `textWritten` is called on the writing thread once the text has been
// written, before the flush to the disk, so that its buffer may be let go. Returns the reason
// of a failure.
std::optional<QString> writeRecoveryCopy(const QString &copyPath, const RecoveryOwner &owner,
                                         QByteArrayView text,
                                         const std::function<void()> &textWritten = {});

// The header of a copy, or nothing for a file that is not one (cut off, foreign).
std::optional<RecoveryCopyInfo> readRecoveryCopyInfo(const QString &copyPath);
// The text of a copy, as much of it as can be trusted, or nothing.
std::optional<QByteArray> readRecoveryText(const RecoveryCopyInfo &copy);

} // namespace tally::app
