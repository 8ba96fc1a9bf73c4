/*
 * Display names for a text format and its line ends, shown to the user.
 */
#include "text_encoding.h"

#include <QCoreApplication>

namespace tally::files {

QString encodingName(TextEncoding encoding) {
    const std::string_view name = tally::encoding::nameOf(encoding);
    // The encoding's name converted as Latin-1.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString formatName(const TextFormat &format) {
    const QString name = encodingName(format.encoding);
    // A format with a byte order mark gets " BOM" after its encoding's name.
    return format.byteOrderMark ? name + QStringLiteral(" BOM") : name;
}

QString lineEndsName(LineEnds ends) {
    switch (ends) {
    case LineEnds::Lf:
        return QStringLiteral("LF");
    case LineEnds::Crlf:
        return QStringLiteral("CRLF");
    case LineEnds::Mixed:
        // Only the mixed case is translated; LF and CRLF read the same in every language.
        return QCoreApplication::translate("FileFormat", "mixed line ends");
    // None and any value outside the enum give an empty string.
    case LineEnds::None:
        break;
    }
    return {};
}

} // namespace tally::files
