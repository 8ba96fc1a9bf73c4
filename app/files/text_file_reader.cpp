#include "text_file_reader.h"

#include "regular_file.h"
#include "utf8_check.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>

namespace tally::files {

namespace {

constexpr qint64 kChunkBytes = qint64{1} << 20;

FileError readError(const QString &filePath, const QString &reason) {
    return {FileError::Action::Read, filePath, reason};
}

QString tooLargeReason(qint64 byteLimit) {
    return QCoreApplication::translate("FileError", "the text is larger than %1")
        .arg(QLocale::c().formattedDataSize(byteLimit, 0, QLocale::DataSizeIecFormat));
}

// Refuses before opening what cannot be read as a text: opening a FIFO would wait for a
// writer, and a device has no end. A missing file is left to opening, which says why.
std::optional<QString> unreadableReason(const QFileInfo &info, qint64 byteLimit) {
    if (auto reason = notRegularFileReason(info))
        return reason;
    if (info.exists() && info.size() > byteLimit)
        return tooLargeReason(byteLimit);
    return std::nullopt;
}

// Reads to the end rather than to the size seen before opening, which the file may outgrow.
// The buffer is not filled before the read: touching 160 MB twice costs as much as reading.
std::optional<QString> readAllBytes(QFile &file, qint64 byteLimit, QByteArray &bytes) {
    qint64 filled = 0;
    bytes = QByteArray(std::min(file.size(), byteLimit) + 1, Qt::Uninitialized);
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > byteLimit)
                return tooLargeReason(byteLimit);
            bytes.resize(std::min(filled + kChunkBytes, byteLimit + 1));
        }
        const qint64 got = file.read(bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return file.errorString();
        if (got == 0)
            break;
        filled += got;
    }
    bytes.resize(filled);
    return std::nullopt;
}

// Windows-1251 maps every byte to one character, so chunks decode independently.
std::optional<QString> decodeWindows1251(QByteArrayView bytes, qint64 byteLimit, QByteArray &utf8) {
    QStringDecoder decoder(converterName(TextEncoding::Windows1251));
    if (!decoder.isValid())
        return QCoreApplication::translate("FileError", "Windows-1251 is not available");
    // Cyrillic takes two bytes in UTF-8; room that stays unused is never touched.
    utf8.reserve(std::min(2 * bytes.size(), byteLimit));
    for (qsizetype offset = 0; offset < bytes.size(); offset += kChunkBytes) {
        const auto chunk = bytes.sliced(offset, std::min(kChunkBytes, bytes.size() - offset));
        const QByteArray converted = QString(decoder(chunk)).toUtf8();
        if (utf8.size() + converted.size() > byteLimit)
            return tooLargeReason(byteLimit);
        utf8.append(converted);
    }
    return std::nullopt;
}

} // namespace

ReadResult readTextFile(const QString &filePath, qint64 byteLimit) {
    ReadResult result;
    if (auto reason = unreadableReason(QFileInfo(filePath), byteLimit)) {
        result.error = readError(filePath, *reason);
        return result;
    }
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.error = readError(filePath, file.errorString());
        return result;
    }
    QByteArray bytes;
    if (auto reason = readAllBytes(file, byteLimit, bytes)) {
        result.error = readError(filePath, *reason);
        return result;
    }
    if (isValidUtf8(bytes)) {
        result.text = {std::move(bytes), TextEncoding::Utf8};
        return result;
    }
    result.text.encoding = TextEncoding::Windows1251;
    if (auto reason = decodeWindows1251(bytes, byteLimit, result.text.utf8)) {
        result.text = {};
        result.error = readError(filePath, *reason);
    }
    return result;
}

} // namespace tally::files
