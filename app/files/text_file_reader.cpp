#include "text_file_reader.h"

#include "regular_file.h"
#include "utf8_check.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <memory>

namespace tally::files {

namespace {

constexpr qint64 kBlockBytes = qint64{1} << 20;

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

// One pass over the file, to its end rather than to the size seen before opening, which the
// file may outgrow; each block goes to `take`, which returns false to end the pass early.
template <typename Take>
std::optional<QString> readBlocks(QFile &file, qint64 byteLimit, Take take) {
    const auto block = std::make_unique<char[]>(kBlockBytes);
    qint64 total = 0;
    for (;;) {
        const qint64 got = file.read(block.get(), kBlockBytes);
        if (got < 0)
            return file.errorString();
        if (got == 0)
            return std::nullopt;
        total += got;
        if (total > byteLimit)
            return tooLargeReason(byteLimit);
        if (!take(std::string_view(block.get(), static_cast<std::size_t>(got))))
            return std::nullopt;
    }
}

// Windows-1251 maps every byte to one character, so blocks decode independently.
std::optional<QString> readWindows1251(QFile &file, qint64 byteLimit, TextDestination &into) {
    QStringDecoder decoder(converterName(TextEncoding::Windows1251));
    if (!decoder.isValid())
        return QCoreApplication::translate("FileError", "Windows-1251 is not available");
    if (!file.seek(0))
        return file.errorString();
    // Cyrillic takes two bytes in UTF-8.
    into.begin(static_cast<std::size_t>(std::min(2 * file.size(), byteLimit)));
    qint64 written = 0;
    std::optional<QString> tooLarge;
    auto reason = readBlocks(file, byteLimit, [&](std::string_view bytes) {
        const QByteArray utf8 =
            QString(decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()))))
                .toUtf8();
        written += utf8.size();
        if (written > byteLimit) {
            tooLarge = tooLargeReason(byteLimit);
            return false;
        }
        into.append(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
        return true;
    });
    return reason ? reason : tooLarge;
}

// Collects the text in a byte array.
class ByteArrayDestination final : public TextDestination {
public:
    explicit ByteArrayDestination(QByteArray &bytes) : m_bytes(bytes) {}
    void begin(std::size_t expectedBytes) override {
        m_bytes.clear();
        m_bytes.reserve(static_cast<qsizetype>(expectedBytes));
    }
    void append(std::string_view bytes) override {
        m_bytes.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }

private:
    QByteArray &m_bytes;
};

} // namespace

ReadOutcome readTextFile(const QString &filePath, TextDestination &into, qint64 byteLimit) {
    if (auto reason = unreadableReason(QFileInfo(filePath), byteLimit))
        return {TextEncoding::Utf8, readError(filePath, *reason)};
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {TextEncoding::Utf8, readError(filePath, file.errorString())};
    into.begin(static_cast<std::size_t>(std::min(file.size(), byteLimit)));
    Utf8Check check;
    auto reason = readBlocks(file, byteLimit, [&](std::string_view bytes) {
        if (!check.add(bytes))
            return false;
        into.append(bytes);
        return true;
    });
    if (reason)
        return {TextEncoding::Utf8, readError(filePath, *reason)};
    if (check.finish())
        return {TextEncoding::Utf8, std::nullopt};
    if (auto failure = readWindows1251(file, byteLimit, into))
        return {TextEncoding::Windows1251, readError(filePath, *failure)};
    return {TextEncoding::Windows1251, std::nullopt};
}

ReadResult readTextFile(const QString &filePath, qint64 byteLimit) {
    ReadResult result;
    ByteArrayDestination into(result.text.utf8);
    const ReadOutcome outcome = readTextFile(filePath, into, byteLimit);
    result.text.encoding = outcome.encoding;
    result.error = outcome.error;
    if (result.error)
        result.text = {};
    return result;
}

} // namespace tally::files
