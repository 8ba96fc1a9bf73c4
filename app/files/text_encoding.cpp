#include "text_encoding.h"

namespace tally::files {

QString encodingName(TextEncoding encoding) {
    return encoding == TextEncoding::Windows1251 ? QStringLiteral("Windows-1251")
                                                 : QStringLiteral("UTF-8");
}

const char *converterName(TextEncoding encoding) {
    return encoding == TextEncoding::Windows1251 ? "windows-1251" : "UTF-8";
}

} // namespace tally::files
