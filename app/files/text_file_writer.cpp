#include "text_file_writer.h"

#include "file_replacement.h"
#include "regular_file.h"
#include "utf8_check.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace tally::files {

namespace {

constexpr qsizetype kChunkBytes = qsizetype{1} << 20;

FileError writeError(const QString &filePath, const QString &reason) {
    return {FileError::Action::Write, filePath, reason};
}

// Says which character of the chunk the encoding cannot hold and on which line of the text.
QString unmappableReason(QStringView chunk, qsizetype linesBefore, TextEncoding encoding) {
    QStringEncoder encoder(converterName(encoding));
    qsizetype line = linesBefore + 1;
    for (qsizetype i = 0; i < chunk.size();) {
        const qsizetype length = chunk[i].isHighSurrogate() && i + 1 < chunk.size() ? 2 : 1;
        const QStringView character = chunk.mid(i, length);
        const QByteArray encoded = encoder(character); // converts only when taken
        Q_UNUSED(encoded);
        if (encoder.hasError()) {
            const QString codePoint = QString::number(character.toUcs4().value(0), 16);
            return QCoreApplication::translate(
                       "FileError", "the character “%1” (U+%2) on line %3 has no %4 code; "
                                    "save it as UTF-8")
                .arg(character.toString(), codePoint.toUpper().rightJustified(4, u'0'),
                     QString::number(line), encodingName(encoding));
        }
        if (chunk[i] == u'\n')
            ++line;
        i += length;
    }
    return QCoreApplication::translate("FileError", "the text cannot be written in %1")
        .arg(encodingName(encoding));
}

// Converts chunk by chunk so that a large text never needs a second full copy in memory. A
// UTF-8 byte-order mark has no place in a single-byte encoding: the decoder drops it.
std::optional<QString> writeConverted(FileReplacement &file, QByteArrayView utf8,
                                      TextEncoding encoding) {
    if (!isValidUtf8(utf8))
        return QCoreApplication::translate("FileError", "the text is not valid UTF-8");
    QStringDecoder decoder(QStringDecoder::Utf8);
    QStringEncoder encoder(converterName(encoding));
    if (!encoder.isValid())
        return QCoreApplication::translate("FileError", "%1 is not available")
            .arg(encodingName(encoding));
    qsizetype linesBefore = 0;
    for (qsizetype offset = 0; offset < utf8.size(); offset += kChunkBytes) {
        const QString chunk =
            decoder(utf8.sliced(offset, std::min(kChunkBytes, utf8.size() - offset)));
        const QByteArray encoded = encoder(chunk);
        if (encoder.hasError())
            return unmappableReason(chunk, linesBefore, encoding);
        if (auto reason = file.write(encoded))
            return reason;
        linesBefore += chunk.count(u'\n');
    }
    return std::nullopt;
}

std::optional<QString> writeContent(FileReplacement &file, QByteArrayView utf8,
                                    TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8)
        return file.write(utf8);
    return writeConverted(file, utf8, encoding);
}

} // namespace

std::optional<FileError> writeTextFile(const QString &filePath, QByteArrayView utf8,
                                       TextEncoding encoding) {
    // Renaming a new file over a device or FIFO would replace it rather than write to it.
    if (auto reason = notRegularFileReason(QFileInfo(filePath)))
        return writeError(filePath, *reason);
    FileReplacement file(filePath);
    std::optional<QString> reason = file.open();
    if (!reason)
        reason = writeContent(file, utf8, encoding);
    if (!reason)
        reason = file.commit();
    if (reason)
        return writeError(filePath, *reason);
    return std::nullopt;
}

} // namespace tally::files
