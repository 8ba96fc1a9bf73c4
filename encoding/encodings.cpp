/*
 * Keeps one table row per encoding with its shown name, its converter name and its folded aliases,
 * and answers each lookup by scanning that table. encodingByName folds the wanted name and the
 * shown names the same way, so case, "-" and "_" do not matter. byteOrderMark and isSingleByte
 * tell the Unicode encodings apart from the single-byte code pages.
 */
#include "encodings.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tally::encoding {

namespace {

struct EncodingNames {
    Encoding encoding;
    std::string_view shown;
    const char *converter;
    // Other spellings, already folded (lower case, no "-" or "_"), separated by spaces.
    std::string_view aliases;
};

// In encodingByName the first matching row wins, so the order of the rows decides any shared
// spelling.
constexpr EncodingNames kNames[] = {
    {Encoding::Utf8, "UTF-8", "UTF-8", "utf8"},
    {Encoding::Utf16Le, "UTF-16LE", "UTF-16LE", "utf16le utf16"},
    {Encoding::Utf16Be, "UTF-16BE", "UTF-16BE", "utf16be"},
    {Encoding::Utf32Le, "UTF-32LE", "UTF-32LE", "utf32le utf32"},
    {Encoding::Utf32Be, "UTF-32BE", "UTF-32BE", "utf32be"},
    {Encoding::Windows1251, "Windows-1251", "windows-1251", "windows1251 cp1251"},
    {Encoding::Koi8R, "KOI8-R", "KOI8-R", "koi8r koi8"},
    {Encoding::Cp866, "CP866", "IBM866", "cp866 ibm866 866"},
    {Encoding::Iso8859_5, "ISO-8859-5", "ISO-8859-5", "iso88595 cyrillic"},
    {Encoding::Windows1252, "Windows-1252", "windows-1252", "windows1252 cp1252"},
    {Encoding::Latin1, "ISO-8859-1", "ISO-8859-1", "iso88591 latin1 l1"},
};

// Requires a row for `encoding`, because the found entry is dereferenced as it is.
const EncodingNames &namesOf(Encoding encoding) {
    return *std::find_if(std::begin(kNames), std::end(kNames),
                         [&](const EncodingNames &names) { return names.encoding == encoding; });
}

// "Windows_1251" and "windows-1251" both fold to "windows1251".
std::string folded(std::string_view name) {
    std::string result;
    for (const char c : name)
        if (c != '-' && c != '_')
            result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// Matches whole words only: "utf16" matches the list "utf16le utf16" through its second word, not
// as a prefix of the first.
bool hasAlias(std::string_view aliases, std::string_view name) {
    while (!aliases.empty()) {
        const auto space = aliases.find(' ');
        if (aliases.substr(0, space) == name)
            return true;
        aliases = space == std::string_view::npos ? std::string_view() : aliases.substr(space + 1);
    }
    return false;
}

} // namespace

std::string_view nameOf(Encoding encoding) {
    return namesOf(encoding).shown;
}

const char *converterName(Encoding encoding) {
    return namesOf(encoding).converter;
}

std::optional<Encoding> encodingByName(std::string_view name) {
    const std::string wanted = folded(name);
    // "UTF-16" folds to "utf16", which is an alias of UTF-16LE; "IBM866" matches Cp866 through its
    // alias.
    for (const EncodingNames &names : kNames)
        if (folded(names.shown) == wanted || hasAlias(names.aliases, wanted))
            return names.encoding;
    return std::nullopt;
}

std::string_view byteOrderMark(Encoding encoding) {
    using namespace std::string_view_literals;
    switch (encoding) {
    case Encoding::Utf8:
        return "\xEF\xBB\xBF"sv;
    case Encoding::Utf16Le:
        return "\xFF\xFE"sv;
    case Encoding::Utf16Be:
        return "\xFE\xFF"sv;
    case Encoding::Utf32Le:
        return "\xFF\xFE\0\0"sv;
    case Encoding::Utf32Be:
        return "\0\0\xFE\xFF"sv;
    default:
        return {};
    }
}

// True for the six code pages in kNames, since every Unicode encoding except UTF-8 has a mark.
bool isSingleByte(Encoding encoding) {
    return encoding != Encoding::Utf8 && byteOrderMark(encoding).empty();
}

} // namespace tally::encoding
