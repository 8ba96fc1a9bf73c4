#pragma once

#include "encodings.h"

#include <optional>
#include <string_view>

namespace tally::encoding {

// The encoding the byte-order mark at the start of `bytes` names, if there is one. A UTF-32LE
// mark begins like UTF-16LE's and wins.
std::optional<Encoding> encodingOfMark(std::string_view bytes);

// UTF-16 or UTF-32 without a mark, told by where its NUL bytes fall: ASCII characters leave
// NULs in the high bytes only, while a binary file has them anywhere. Nothing when `sample`
// holds no NUL or they fall in no such pattern.
std::optional<Encoding> encodingOfNulPattern(std::string_view sample);

// The likeliest of our single-byte encodings for a text that is not UTF-8 and has no mark,
// from a sample of it. When the detector names none of ours: Windows-1252 for another Latin
// code page, else Windows-1251, the usual encoding of older Russian texts.
Encoding guessSingleByteEncoding(std::string_view sample);

// What the start of a text says about its encoding, decided as the window decides: a mark,
// then UTF-16 or UTF-32 by where NULs fall, then UTF-8 when the start is valid UTF-8 (a
// character cut off at its end allowed unless `complete`, the start being the whole text),
// then the detector's guess; NULs otherwise make it binary, read one byte a character.
struct DetectedEncoding {
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;
    bool binary = false;
};
DetectedEncoding detectEncoding(std::string_view start, bool complete);

// Whether the bytes are valid UTF-8, allowing a sequence cut off at the end when `cutAllowed`.
bool isUtf8Start(std::string_view bytes, bool cutAllowed);

// How much of a file the guess looks at: enough for the detector's statistics to settle.
inline constexpr std::size_t kGuessSampleBytes = std::size_t{1} << 20;

} // namespace tally::encoding
