#include "text_file_reader.h"

#include "encoding_detection.h"
#include "regular_file.h"
#include "text_codec.h"
#include "utf8_check.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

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

void addToSample(std::string &sample, std::string_view bytes) {
    if (sample.size() >= tally::encoding::kGuessSampleBytes)
        return;
    if (sample.empty()) {
        const auto start = std::find_if(bytes.begin(), bytes.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x80;
        });
        bytes.remove_prefix(static_cast<std::size_t>(start - bytes.begin()));
    }
    sample.append(bytes.substr(0, tally::encoding::kGuessSampleBytes - sample.size()));
}

// Reads the file again from its start, past `skipBytes` of mark, converting it to UTF-8.
std::optional<QString> readConverted(QFile &file, qint64 byteLimit, TextEncoding encoding,
                                     qint64 skipBytes, TextDestination &into,
                                     tally::encoding::LineEndCheck &lineEnds) {
    tally::encoding::Converter converter(encoding, tally::encoding::Converter::Direction::ToUtf8);
    if (!converter.isValid())
        return QCoreApplication::translate("FileError", "%1 is not available")
            .arg(encodingName(encoding));
    if (!file.seek(skipBytes))
        return file.errorString();
    // Cyrillic takes two bytes in UTF-8 against one in the single-byte encodings.
    into.begin(static_cast<std::size_t>(std::min(2 * file.size(), byteLimit)));
    qint64 written = 0;
    std::optional<QString> tooLarge;
    std::string utf8;
    auto pass = [&](std::string_view bytes, bool last) {
        utf8.clear();
        converter.convert(bytes, last, utf8);
        written += static_cast<qint64>(utf8.size());
        if (written > byteLimit) {
            tooLarge = tooLargeReason(byteLimit);
            return false;
        }
        lineEnds.add(utf8);
        into.append(utf8);
        return true;
    };
    auto reason =
        readBlocks(file, byteLimit, [&](std::string_view bytes) { return pass(bytes, false); });
    if (!reason && !tooLarge)
        pass({}, true); // a character cut off at the end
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

ReadOutcome readTextFile(const QString &filePath, TextDestination &into, qint64 byteLimit,
                         std::optional<TextEncoding> chosen) {
    const auto failed = [&](const QString &reason) {
        ReadOutcome failure;
        failure.error = readError(filePath, reason);
        return failure;
    };
    if (auto reason = unreadableReason(QFileInfo(filePath), byteLimit))
        return failed(*reason);
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return failed(file.errorString());
    into.begin(static_cast<std::size_t>(std::min(file.size(), byteLimit)));
    // The first pass takes UTF-8 as it is and stops at a mark, at bytes that are no UTF-8, or
    // where a chosen encoding needs converting. The detector's sample starts at the first
    // byte that is not ASCII: a long ASCII start would tell it nothing.
    ReadOutcome outcome;
    Utf8Check check;
    tally::encoding::LineEndCheck lineEnds;
    std::string sample;
    bool first = true;
    std::optional<TextEncoding> marked;
    std::optional<TextEncoding> unmarked;
    const bool convert = chosen && *chosen != TextEncoding::Utf8;
    auto reason = readBlocks(file, byteLimit, [&](std::string_view bytes) {
        if (first) {
            first = false;
            marked = tally::encoding::encodingOfMark(bytes);
            if (!marked && !chosen)
                unmarked = tally::encoding::encodingOfNulPattern(
                    bytes.substr(0, tally::encoding::kGuessSampleBytes));
            if (marked || unmarked || convert)
                return false;
        }
        if (bytes.find('\0') != std::string_view::npos)
            outcome.binary = true;
        addToSample(sample, bytes);
        if (!check.add(bytes))
            return false;
        lineEnds.add(bytes);
        into.append(bytes);
        return true;
    });
    if (reason)
        return failed(*reason);
    if (!marked && !unmarked && !convert && check.finish()) {
        outcome.binary = outcome.binary && !chosen;
        outcome.format.lineEnds = lineEnds.result();
        return outcome;
    }
    TextEncoding encoding = TextEncoding::Utf8;
    if (chosen)
        encoding = *chosen;
    else if (marked)
        encoding = *marked;
    else if (unmarked)
        encoding = *unmarked;
    else if (outcome.binary)
        encoding = TextEncoding::Latin1; // every byte one character, and back
    else
        encoding = tally::encoding::guessSingleByteEncoding(sample);
    outcome.binary = outcome.binary && !marked && !unmarked && !chosen;
    outcome.format.encoding = encoding;
    outcome.format.byteOrderMark = marked == encoding;
    const qint64 skip = outcome.format.byteOrderMark
                            ? static_cast<qint64>(tally::encoding::byteOrderMark(encoding).size())
                            : 0;
    lineEnds = {};
    if (auto failure = readConverted(file, byteLimit, encoding, skip, into, lineEnds))
        return failed(*failure);
    outcome.format.lineEnds = lineEnds.result();
    return outcome;
}

ReadResult readTextFile(const QString &filePath, qint64 byteLimit,
                        std::optional<TextEncoding> chosen) {
    ReadResult result;
    ByteArrayDestination into(result.text.utf8);
    const ReadOutcome outcome = readTextFile(filePath, into, byteLimit, chosen);
    result.text.format = outcome.format;
    result.text.binary = outcome.binary;
    result.error = outcome.error;
    if (result.error)
        result.text = {};
    return result;
}

} // namespace tally::files
