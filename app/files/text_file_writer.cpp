/*
 * Saves a UTF-8 buffer to a file in a given format. writeTextFile refuses a target that is not a
 * regular file and opens a FileReplacement. writeContent checks the UTF-8, rewrites line ends when
 * the format asks, writes the mark, then writes the text as it is or through writeConverted.
 * Commit happens only when every earlier step gave no reason, and the first reason becomes the
 * FileError.
 */
#include "text_file_writer.h"

#include "file_replacement.h"
#include "regular_file.h"
#include "text_codec.h"
#include "utf8_check.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace tally::files {

namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

FileError writeError(const QString &filePath, const QString &reason) {
    return {FileError::Action::Write, filePath, reason};
}

// Says which character the encoding cannot hold and on which line of the text.
QString unmappableReason(std::string_view utf8, TextEncoding encoding) {
    // The whole text is searched again, not only the chunk that failed, so the line number counts
    // from the start of the text.
    const auto found = tally::encoding::firstUnmappable(utf8, encoding);
    if (!found)
        return QCoreApplication::translate("FileError", "the text cannot be written in %1")
            .arg(encodingName(encoding));
    // The code point is printed in upper-case hex padded to at least four digits: U+E9 becomes
    // "U+00E9", while U+1F600 keeps its five digits.
    return QCoreApplication::translate("FileError",
                                       "the character “%1” (U+%2) on line %3 has no %4 code; "
                                       "save it as UTF-8")
        .arg(QString::fromUtf8(found->utf8.data(), static_cast<qsizetype>(found->utf8.size())),
             QString::number(found->codePoint, 16).toUpper().rightJustified(4, u'0'),
             QString::number(found->line), encodingName(encoding));
}

// Converts chunk by chunk so that a large text never needs a second full copy in memory.
std::optional<QString> writeConverted(FileReplacement &file, std::string_view utf8,
                                      TextEncoding encoding, bool &unmappable) {
    tally::encoding::Converter converter(encoding, tally::encoding::Converter::Direction::FromUtf8);
    if (!converter.isValid())
        return QCoreApplication::translate("FileError", "%1 is not available")
            .arg(encodingName(encoding));
    std::string encoded;
    // The `offset == 0` term runs the body once on an empty text, so the converter still gets a
    // final call. For a 2.5 MiB text the chunks start at 0, 1 MiB and 2 MiB, and only the third
    // meets `offset + kChunkBytes >= size`, so only it is passed as last. A text of exactly 1 MiB
    // is one chunk, which is already last.
    for (std::size_t offset = 0; offset < utf8.size() || offset == 0; offset += kChunkBytes) {
        const std::string_view chunk = utf8.substr(offset, kChunkBytes);
        encoded.clear();
        if (!converter.convert(chunk, offset + kChunkBytes >= utf8.size(), encoded)) {
            // Set before returning, so writeTextFile can mark this error as an unmappable
            // character rather than a failed write.
            unmappable = true;
            return unmappableReason(utf8, encoding);
        }
        if (auto reason =
                file.write(QByteArrayView(encoded.data(), static_cast<qsizetype>(encoded.size()))))
            return reason;
    }
    return std::nullopt;
}

std::optional<QString> writeContent(FileReplacement &file, QByteArrayView utf8,
                                    const TextFormat &format, bool &unmappable) {
    // This is checked before anything, the mark included, goes into the replacement file.
    if (!isValidUtf8(utf8))
        return QCoreApplication::translate("FileError", "the text is not valid UTF-8");
    std::string_view text(utf8.data(), static_cast<std::size_t>(utf8.size()));
    // Made only when a save changes the line ends.
    std::string converted;
    // Only LF and CRLF ask for a rewrite, and only when the text already has line ends of another
    // kind. A text with no line end, or with ends already in the asked form, is written as it is.
    if (format.lineEnds == LineEnds::Lf || format.lineEnds == LineEnds::Crlf) {
        const LineEnds now = tally::encoding::lineEndsOf(text);
        if (now != format.lineEnds && now != LineEnds::None)
            converted = tally::encoding::withLineEnds(text, format.lineEnds);
    }
    if (!converted.empty()) {
        converted = tally::encoding::withLineEnds(text, format.lineEnds);
        text = converted;
    }
    // The mark is written first, as the byte sequence that belongs to the format's encoding.
    if (format.byteOrderMark) {
        const std::string_view mark = tally::encoding::byteOrderMark(format.encoding);
        if (auto reason =
                file.write(QByteArrayView(mark.data(), static_cast<qsizetype>(mark.size()))))
            return reason;
    }
    if (format.encoding == TextEncoding::Utf8)
        return file.write(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return writeConverted(file, text, format.encoding, unmappable);
}

} // namespace

std::optional<FileError> writeTextFile(const QString &filePath, QByteArrayView utf8,
                                       const TextFormat &format) {
    // Renaming a new file over a device or FIFO would replace it rather than write to it.
    if (auto reason = notRegularFileReason(QFileInfo(filePath)))
        return writeError(filePath, *reason);
    FileReplacement file(filePath);
    bool unmappable = false;
    // Open, write and commit run in this order, each only when the step before gave no reason, so
    // a failed open or write never reaches commit.
    std::optional<QString> reason = file.open();
    if (!reason)
        reason = writeContent(file, utf8, format, unmappable);
    if (!reason)
        reason = file.commit();
    if (!reason)
        return std::nullopt;
    FileError error = writeError(filePath, *reason);
    error.unmappable = unmappable;
    return error;
}

} // namespace tally::files
