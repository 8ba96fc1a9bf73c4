#include "encoding_detection.h"

#include <uchardet/uchardet.h>
#include <unicode/utf8.h>

#include <memory>

namespace tally::encoding {

std::optional<Encoding> encodingOfMark(std::string_view bytes) {
    // Longest marks first: UTF-32LE's starts with UTF-16LE's.
    for (const Encoding encoding : {Encoding::Utf32Le, Encoding::Utf32Be, Encoding::Utf8,
                                    Encoding::Utf16Le, Encoding::Utf16Be})
        if (bytes.starts_with(byteOrderMark(encoding)))
            return encoding;
    return std::nullopt;
}

std::optional<Encoding> encodingOfNulPattern(std::string_view sample) {
    // Where NULs fall, by position modulo 4.
    std::size_t nuls[4] = {};
    for (std::size_t i = 0; i < sample.size(); ++i)
        if (sample[i] == '\0')
            ++nuls[i % 4];
    if (nuls[0] + nuls[1] + nuls[2] + nuls[3] == 0)
        return std::nullopt;
    // Every character below U+1000000 leaves its highest byte NUL.
    const std::size_t units = sample.size() / 4;
    if (sample.size() % 4 == 0 && nuls[3] == units && nuls[0] < units)
        return Encoding::Utf32Le;
    if (sample.size() % 4 == 0 && nuls[0] == units && nuls[3] < units)
        return Encoding::Utf32Be;
    // Spaces and line ends alone leave many; a character past U+FFFF may leave one on the
    // other side.
    if (sample.size() % 2 != 0)
        return std::nullopt;
    const std::size_t even = nuls[0] + nuls[2];
    const std::size_t odd = nuls[1] + nuls[3];
    const auto pattern = [&](std::size_t many, std::size_t few) {
        return many * 64 >= sample.size() && few * 8 <= many;
    };
    if (pattern(odd, even))
        return Encoding::Utf16Le;
    if (pattern(even, odd))
        return Encoding::Utf16Be;
    return std::nullopt;
}

bool isUtf8Start(std::string_view bytes, bool cutAllowed) {
    const auto length = static_cast<std::int32_t>(bytes.size());
    for (std::int32_t at = 0; at < length;) {
        const std::int32_t start = at;
        UChar32 codePoint = 0;
        U8_NEXT(bytes.data(), at, length, codePoint);
        if (codePoint >= 0)
            continue;
        // Only the last few bytes may be a character the rest of the text completes.
        if (!cutAllowed || length - start >= 4 || at != length)
            return false;
    }
    return true;
}

DetectedEncoding detectEncoding(std::string_view start, bool complete) {
    if (const auto marked = encodingOfMark(start))
        return {*marked, true, false};
    if (const auto unmarked = encodingOfNulPattern(start))
        return {*unmarked, false, false};
    const bool nul = start.find('\0') != std::string_view::npos;
    if (isUtf8Start(start, !complete))
        return {Encoding::Utf8, false, nul};
    if (nul)
        return {Encoding::Latin1, false, true};
    return {guessSingleByteEncoding(start), false, false};
}

Encoding guessSingleByteEncoding(std::string_view sample) {
    const std::unique_ptr<uchardet, decltype(&uchardet_delete)> detector(uchardet_new(),
                                                                         uchardet_delete);
    if (!detector || uchardet_handle_data(detector.get(), sample.data(), sample.size()) != 0)
        return Encoding::Windows1251;
    uchardet_data_end(detector.get());
    const std::string_view name = uchardet_get_charset(detector.get());
    const std::optional<Encoding> named = encodingByName(name);
    if (named && isSingleByte(*named))
        return *named;
    // Another member of a family we offer stands for the one of it we have.
    if (name.starts_with("KOI8"))
        return Encoding::Koi8R;
    if (name.empty() || name.find("CYRILLIC") != std::string_view::npos || name == "IBM855")
        return Encoding::Windows1251;
    return Encoding::Windows1252;
}

} // namespace tally::encoding
