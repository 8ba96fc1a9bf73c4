/*
 * Writes and reads recovery copies in two forms. A whole copy is a text header followed by the raw
 * bytes: the magic line, the key=value owner fields, the write time, the byte count and a blank
 * line. It is written through a file replacement readable by its owner only. A journal copy is
 * recognised by the journal magic at its start and read through the journal summary and replay.
 * Its owner fields come from the note that recoveryNote builds with the same ownerFields the
 * header uses. Both readers choose by form and reject a header that is malformed or a length that
 * does not match.
 */
#include "recovery_copy.h"

#include "file_replacement.h"
#include "journal_codec.h"
#include "journal_replay.h"
#include "text_file_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace tally::app {

namespace {

constexpr const char *kMagic = "tallyline recovery copy 1";
// Caps every readLine of a header. A longer line comes back without its newline, so readHeader
// refuses the file.
constexpr qint64 kMostHeaderBytes = 64 * 1024;

using tally::files::FileStamp;
using tally::files::TextEncoding;

// No file has a negative size.
constexpr FileStamp kNoFileMatches{0, 0, -1, 0};

// An absent stamp gives empty text. stampFrom splits that into one part and returns none, so
// absence survives the round trip. For example, device 2049, inode 12, size 300 and 5 ns give
// "2049,12,300,5".
QByteArray stampText(const std::optional<FileStamp> &stamp) {
    if (!stamp)
        return {};
    return QByteArray::number(qulonglong(stamp->device)) + ',' +
           QByteArray::number(qulonglong(stamp->inode)) + ',' + QByteArray::number(stamp->size) +
           ',' + QByteArray::number(stamp->modifiedNs);
}

// The fields come in FileStamp order: device, inode, size, modifiedNs. A wrong count or any field
// that is not a number gives none, which distrustMissingStamp later turns into a stamp that
// matches no file.
std::optional<FileStamp> stampFrom(const QByteArray &text) {
    const QList<QByteArray> parts = text.split(',');
    if (parts.size() != 4)
        return std::nullopt;
    bool ok[4] = {};
    FileStamp stamp{parts[0].toULongLong(&ok[0]), parts[1].toULongLong(&ok[1]),
                    parts[2].toLongLong(&ok[2]), parts[3].toLongLong(&ok[3])};
    return ok[0] && ok[1] && ok[2] && ok[3] ? std::optional(stamp) : std::nullopt;
}

QByteArray ownerFields(const RecoveryOwner &owner) {
    // Percent-encoding keeps a newline or '=' in the path from breaking the line-by-line,
    // first-'='-split parsing in readField.
    QByteArray text = "file=" + QUrl::toPercentEncoding(owner.filePath);
    text += "\nencoding=";
    text += tally::files::encodingName(owner.format.encoding).toLatin1();
    // The mark and lines fields are written only when they differ from the default, and readField
    // leaves the defaults in place when they are absent.
    if (owner.format.byteOrderMark)
        text += "\nmark=yes";
    if (owner.format.lineEnds == tally::files::LineEnds::Crlf)
        text += "\nlines=crlf";
    text += "\nstamp=" + stampText(owner.fileStamp);
    return text + '\n';
}

QByteArray header(const RecoveryOwner &owner, qint64 textBytes) {
    QByteArray text = QByteArray(kMagic) + '\n' + ownerFields(owner);
    // Only whole copies carry this field; for a journal, readJournalInfo takes the file's
    // modification time instead.
    text += "written=" + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1();
    text += "\nbytes=" + QByteArray::number(textBytes);
    // The empty line is what stops readHeader's loop; the text begins right after it.
    return text + "\n\n";
}

TextEncoding encodingNamed(const QByteArray &name) {
    // An unknown or empty encoding name falls back to UTF-8 instead of failing the read.
    return tally::encoding::encodingByName(name.toStdString()).value_or(TextEncoding::Utf8);
}

// One "key=value" line of a header or a note into `info`.
void readField(const QByteArray &line, RecoveryCopyInfo &info) {
    // A line without '=' gives indexOf -1, so the key is the whole line and the value is empty.
    // Keys that are not known, including the empty last line of a split note, are ignored.
    const QByteArray key = line.left(line.indexOf('='));
    const QByteArray value = line.mid(key.size() + 1);
    if (key == "file")
        info.owner.filePath = QUrl::fromPercentEncoding(value);
    else if (key == "encoding")
        info.owner.format.encoding = encodingNamed(value);
    else if (key == "mark")
        info.owner.format.byteOrderMark = value == "yes";
    else if (key == "lines" && value == "crlf")
        info.owner.format.lineEnds = tally::files::LineEnds::Crlf;
    else if (key == "stamp")
        info.owner.fileStamp = stampFrom(value);
    else if (key == "base-encoding")
        info.baseEncoding = encodingNamed(value);
}

// A window writes the stamp of every file it has read or saved. Without one nothing tells
// that the file is still as the text last saw it, so it counts as changed: Save asks before
// writing there.
void distrustMissingStamp(RecoveryOwner &owner) {
    // kNoFileMatches has size -1, which no real file has, so any comparison with the file on disk
    // finds it changed.
    if (!owner.filePath.isEmpty() && !owner.fileStamp)
        owner.fileStamp = kNoFileMatches;
}

// The header's fields and where the text starts.
struct Header {
    RecoveryCopyInfo info;
    qint64 textOffset = 0;
};

std::optional<Header> readHeader(QFile &file) {
    // Only a first line that equals the magic after trimming makes this a copy; anything else is
    // foreign.
    if (file.readLine(kMostHeaderBytes).trimmed() != kMagic)
        return std::nullopt;
    Header header;
    header.info.copyPath = file.fileName();
    bool sized = false;
    for (;;) {
        const QByteArray line = file.readLine(kMostHeaderBytes);
        // A line without a newline means the file ended before the blank line or the line was too
        // long: not a copy.
        if (!line.endsWith('\n'))
            return std::nullopt;
        if (line == "\n")
            break;
        if (line.startsWith("written="))
            header.info.written =
                QDateTime::fromString(QString::fromLatin1(line.mid(8).chopped(1)), Qt::ISODate);
        else if (line.startsWith("bytes="))
            header.info.textBytes = line.mid(6).chopped(1).toLongLong(&sized);
        else
            readField(line.chopped(1), header.info);
    }
    distrustMissingStamp(header.info.owner);
    // After the blank line has been read, the position is the first byte of the text.
    header.textOffset = file.pos();
    // A copy is written whole and renamed into place: any other length is not one of ours.
    if (!sized || header.info.textBytes < 0 ||
        file.size() - header.textOffset != header.info.textBytes)
        return std::nullopt;
    return header;
}

bool isJournal(const QString &copyPath) {
    QFile file(copyPath);
    // Only as many bytes as the magic are read, so a shorter or unopenable file simply compares
    // unequal.
    return file.open(QIODevice::ReadOnly) &&
           file.read(qint64(tally::journal::kMagic.size())) ==
               QByteArrayView(tally::journal::kMagic.data(),
                              qsizetype(tally::journal::kMagic.size()));
}

QString translated(const char *text) {
    // The context matches the QT_TRANSLATE_NOOP marks, so the strings marked below are the ones
    // looked up here.
    return QCoreApplication::translate("RecoveryCopy", text);
}

// What the user is told about a journal that cannot come back whole.
void describeOutcome(const tally::journal::JournalSummary &summary, RecoveryCopyInfo &info) {
    using tally::journal::ReplayOutcome;
    const QString file = QDir::toNativeSeparators(info.owner.filePath);
    // Whole leaves problem empty and restorable true. The cut and Damaged cases keep restorable
    // and say what is lost, Damaged with the count of edits read. The base cases clear restorable.
    switch (summary.outcome) {
    case ReplayOutcome::Whole:
        break;
    case ReplayOutcome::LastEditCut:
        info.problem = translated(QT_TRANSLATE_NOOP(
            "RecoveryCopy", "The last change was being written when the program ended: the "
                            "text comes back without it."));
        break;
    case ReplayOutcome::Damaged:
        info.problem = translated(QT_TRANSLATE_NOOP(
                                      "RecoveryCopy",
                                      "Part of the copy is damaged: the text comes back only with "
                                      "the changes that could be read before it (%1)."))
                           .arg(summary.edits);
        break;
    case ReplayOutcome::BaseUnfinished:
    case ReplayOutcome::BaseDamaged:
        info.restorable = false;
        info.problem = translated(
            QT_TRANSLATE_NOOP("RecoveryCopy", "The copy is damaged: its text cannot be restored."));
        break;
    case ReplayOutcome::BaseChanged:
    case ReplayOutcome::BaseMissing:
        info.restorable = false;
        info.problem =
            translated(QT_TRANSLATE_NOOP(
                           "RecoveryCopy",
                           "The changes were made on “%1”, which has been changed, moved or "
                           "removed since: put on another text they would make a wrong one, so "
                           "they are not restored. Put the file back as it was to restore "
                           "them, or discard them."))
                .arg(file);
        break;
    }
}

std::optional<RecoveryCopyInfo> readJournalInfo(const QString &copyPath) {
    const std::optional<tally::journal::JournalSummary> summary =
        tally::journal::summarizeJournal(QFile::encodeName(copyPath).toStdString());
    if (!summary || summary->outcome == tally::journal::ReplayOutcome::BaseUnfinished)
        return std::nullopt; // a run's result cut off before any edit was made on it
    RecoveryCopyInfo info;
    info.copyPath = copyPath;
    // The note is parsed with the same readField as a header, which also picks up base-encoding.
    for (const QByteArray &line : QByteArray::fromStdString(summary->note).split('\n'))
        readField(line, info);
    distrustMissingStamp(info.owner);
    // A journal carries no write time, so the file's modification time in UTC stands for it.
    info.written = QFileInfo(copyPath).lastModified().toUTC();
    info.textBytes = qint64(summary->textBytes);
    describeOutcome(*summary, info);
    return info;
}

std::optional<QByteArray> readJournalText(const RecoveryCopyInfo &copy) {
    // The journal names a file base only by path and stamp: it is read back in the encoding the
    // note recorded and handed to the replay as UTF-8.
    const auto readBase =
        [encoding = copy.baseEncoding](const std::string &path) -> std::optional<std::string> {
        const tally::files::ReadResult read = tally::files::readTextFile(
            QFile::decodeName(path.c_str()), tally::files::kMaxTextBytes, encoding);
        if (!read.ok())
            return std::nullopt;
        return read.text.utf8.toStdString();
    };
    const std::optional<tally::journal::Replay> replay =
        tally::journal::replayJournal(QFile::encodeName(copy.copyPath).toStdString(), readBase);
    // Outcomes that holdsText rejects give no text at all, even when a replay was produced.
    if (!replay || !tally::journal::holdsText(replay->summary.outcome))
        return std::nullopt;
    return QByteArray::fromStdString(replay->text);
}

} // namespace

// The same owner fields as a header, plus a base-encoding line when the journal's base is a file.
std::string recoveryNote(const RecoveryOwner &owner, std::optional<TextEncoding> baseEncoding) {
    QByteArray note = ownerFields(owner);
    if (baseEncoding)
        note += "base-encoding=" + tally::files::encodingName(*baseEncoding).toLatin1() + '\n';
    return note.toStdString();
}

QString recoveryFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as the XDG rules require, and the default
    // ~/.local/state is used instead.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QStandardPaths::writableLocation(QStandardPaths::HomeLocation) +
                QStringLiteral("/.local/state");
    return state + QStringLiteral("/tallyline/recovery");
}

std::optional<QString> writeRecoveryCopy(const QString &copyPath, const RecoveryOwner &owner,
                                         QByteArrayView text,
                                         const std::function<void()> &textWritten) {
    // Only its owner may read what the user typed.
    tally::files::FileReplacement file(copyPath, 0600);
    // Each step runs only if the one before succeeded, so the first failure's reason is the one
    // returned.
    std::optional<QString> reason = file.open();
    if (!reason)
        reason = file.write(header(owner, text.size()));
    if (!reason)
        reason = file.write(text);
    // Runs whatever the outcome, even after a failed open, and always before the commit.
    if (textWritten)
        textWritten();
    // The commit puts the new file in place of the old one, so a reader finds either the previous
    // copy or the whole new one.
    if (!reason)
        reason = file.commit();
    return reason;
}

std::optional<RecoveryCopyInfo> readRecoveryCopyInfo(const QString &copyPath) {
    // A file starting with the journal magic is read as a journal; any other file must carry the
    // whole-copy header.
    if (isJournal(copyPath))
        return readJournalInfo(copyPath);
    QFile file(copyPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<Header> header = readHeader(file);
    return header ? std::optional(header->info) : std::nullopt;
}

std::optional<QByteArray> readRecoveryText(const RecoveryCopyInfo &copy) {
    if (isJournal(copy.copyPath))
        return readJournalText(copy);
    QFile file(copy.copyPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<Header> header = readHeader(file);
    if (!header)
        return std::nullopt;
    // readHeader has already matched the file's length to textBytes; a short read still gives
    // none.
    QByteArray text = file.read(header->info.textBytes);
    if (text.size() != header->info.textBytes)
        return std::nullopt;
    return text;
}

} // namespace tally::app
