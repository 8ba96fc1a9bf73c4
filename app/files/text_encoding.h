#pragma once

#include "encodings.h"
#include "line_ends.h"

#include <QString>

namespace tally::files {

using TextEncoding = tally::encoding::Encoding;
using LineEnds = tally::encoding::LineEnds;

// How a file holds its text besides the characters: read from it, and written back so that
// an unchanged text gives the same bytes.
struct TextFormat {
    TextFormat(TextEncoding encoding = TextEncoding::Utf8, bool byteOrderMark = false,
               LineEnds lineEnds = LineEnds::None)
        : encoding(encoding), byteOrderMark(byteOrderMark), lineEnds(lineEnds) {}

    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
    // LF or CRLF makes a save turn every line end into it; None or Mixed leaves them as they are.
    LineEnds lineEnds = LineEnds::None;

    bool operator==(const TextFormat &) const = default;
};

// The name the status panel and the menus show: "UTF-8", "Windows-1251".
QString encodingName(TextEncoding encoding);
// The encoding with its mark: "UTF-8 BOM", "UTF-16LE BOM", "KOI8-R".
QString formatName(const TextFormat &format);
// "LF", "CRLF", "mixed" (translated), or empty for a text of one line.
QString lineEndsName(LineEnds ends);

} // namespace tally::files
