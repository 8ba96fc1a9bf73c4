#pragma once

#include <optional>
#include <string_view>

namespace tally::encoding {

// The encodings a text file is read in and written back in; the editor and the operations
// always hold UTF-8.
enum class Encoding {
    Utf8,
    Utf16Le,
    Utf16Be,
    Utf32Le,
    Utf32Be,
    Windows1251,
    Koi8R,
    Cp866,
    Iso8859_5,
    Windows1252,
    Latin1,
};

inline constexpr Encoding kAllEncodings[] = {
    Encoding::Utf8,      Encoding::Utf16Le,     Encoding::Utf16Be, Encoding::Utf32Le,
    Encoding::Utf32Be,   Encoding::Windows1251, Encoding::Koi8R,   Encoding::Cp866,
    Encoding::Iso8859_5, Encoding::Windows1252, Encoding::Latin1,
};

// The name shown to people and accepted on the command line: "UTF-8", "Windows-1251".
std::string_view nameOf(Encoding encoding);

// The encoding a name stands for, ignoring case, "-" and "_": "utf8", "UTF-16LE", "cp1251",
// "koi8-r", "ibm866", "latin1"; nothing for a name we do not offer.
std::optional<Encoding> encodingByName(std::string_view name);

// The bytes a byte-order mark takes in the encoding; empty where it has none.
std::string_view byteOrderMark(Encoding encoding);

// Whether every byte is one character, so that a text's bytes decode independently.
bool isSingleByte(Encoding encoding);

// The name ICU's converters know the encoding by.
const char *converterName(Encoding encoding);

} // namespace tally::encoding
