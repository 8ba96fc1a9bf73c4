#include "recovery_copy.h"

#include "file_replacement.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

constexpr const char *kMagic = "tallyline recovery copy 1";
constexpr qint64 kMostHeaderBytes = 64 * 1024;

using tally::files::FileStamp;
using tally::files::TextEncoding;

// No file has a negative size.
constexpr FileStamp kNoFileMatches{0, 0, -1, 0};

QByteArray stampText(const std::optional<FileStamp> &stamp) {
    if (!stamp)
        return {};
    return QByteArray::number(qulonglong(stamp->device)) + ',' +
           QByteArray::number(qulonglong(stamp->inode)) + ',' + QByteArray::number(stamp->size) +
           ',' + QByteArray::number(stamp->modifiedNs);
}

std::optional<FileStamp> stampFrom(const QByteArray &text) {
    const QList<QByteArray> parts = text.split(',');
    if (parts.size() != 4)
        return std::nullopt;
    bool ok[4] = {};
    FileStamp stamp{parts[0].toULongLong(&ok[0]), parts[1].toULongLong(&ok[1]),
                    parts[2].toLongLong(&ok[2]), parts[3].toLongLong(&ok[3])};
    return ok[0] && ok[1] && ok[2] && ok[3] ? std::optional(stamp) : std::nullopt;
}

QByteArray header(const RecoveryOwner &owner, qint64 textBytes) {
    QByteArray text = kMagic;
    text += "\nfile=" + QUrl::toPercentEncoding(owner.filePath);
    text += "\nencoding=";
    text += tally::files::encodingName(owner.format.encoding).toLatin1();
    if (owner.format.byteOrderMark)
        text += "\nmark=yes";
    if (owner.format.lineEnds == tally::files::LineEnds::Crlf)
        text += "\nlines=crlf";
    text += "\nstamp=" + stampText(owner.fileStamp);
    text += "\nwritten=" + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1();
    text += "\nbytes=" + QByteArray::number(textBytes);
    return text + "\n\n";
}

// The header's fields and where the text starts.
struct Header {
    RecoveryCopyInfo info;
    qint64 textOffset = 0;
};

std::optional<Header> readHeader(QFile &file) {
    if (file.readLine(kMostHeaderBytes).trimmed() != kMagic)
        return std::nullopt;
    Header header;
    header.info.copyPath = file.fileName();
    bool sized = false;
    for (;;) {
        const QByteArray line = file.readLine(kMostHeaderBytes);
        if (!line.endsWith('\n'))
            return std::nullopt;
        if (line == "\n")
            break;
        const QByteArray key = line.left(line.indexOf('='));
        const QByteArray value = line.mid(key.size() + 1).chopped(1);
        if (key == "file")
            header.info.owner.filePath = QUrl::fromPercentEncoding(value);
        else if (key == "encoding")
            header.info.owner.format.encoding =
                tally::encoding::encodingByName(value.toStdString()).value_or(TextEncoding::Utf8);
        else if (key == "mark")
            header.info.owner.format.byteOrderMark = value == "yes";
        else if (key == "lines" && value == "crlf")
            header.info.owner.format.lineEnds = tally::files::LineEnds::Crlf;
        else if (key == "stamp")
            header.info.owner.fileStamp = stampFrom(value);
        else if (key == "written")
            header.info.written = QDateTime::fromString(QString::fromLatin1(value), Qt::ISODate);
        else if (key == "bytes")
            header.info.textBytes = value.toLongLong(&sized);
    }
    // A window writes the stamp of every file it has read or saved. Without one nothing tells
    // that the file is still as the text last saw it, so it counts as changed: Save asks
    // before writing there.
    if (!header.info.owner.filePath.isEmpty() && !header.info.owner.fileStamp)
        header.info.owner.fileStamp = kNoFileMatches;
    header.textOffset = file.pos();
    // A copy is written whole and renamed into place: any other length is not one of ours.
    if (!sized || header.info.textBytes < 0 ||
        file.size() - header.textOffset != header.info.textBytes)
        return std::nullopt;
    return header;
}

} // namespace

QString recoveryFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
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
    std::optional<QString> reason = file.open();
    if (!reason)
        reason = file.write(header(owner, text.size()));
    if (!reason)
        reason = file.write(text);
    if (textWritten)
        textWritten();
    if (!reason)
        reason = file.commit();
    return reason;
}

std::optional<RecoveryCopyInfo> readRecoveryCopyInfo(const QString &copyPath) {
    QFile file(copyPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<Header> header = readHeader(file);
    return header ? std::optional(header->info) : std::nullopt;
}

std::optional<QByteArray> readRecoveryText(const RecoveryCopyInfo &copy) {
    QFile file(copy.copyPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<Header> header = readHeader(file);
    if (!header)
        return std::nullopt;
    QByteArray text = file.read(header->info.textBytes);
    if (text.size() != header->info.textBytes)
        return std::nullopt;
    return text;
}
