#pragma once

#include <QString>

namespace tally::files {

// The encodings a text file is read in and written back in. The editor always holds UTF-8;
// a file that is not valid UTF-8 is taken to be Windows-1251, the usual encoding of older
// Russian text files.
enum class TextEncoding { Utf8, Windows1251 };

// The name the status panel shows: "UTF-8", "Windows-1251".
QString encodingName(TextEncoding encoding);

// The name Qt's converters know the encoding by.
const char *converterName(TextEncoding encoding);

} // namespace tally::files
