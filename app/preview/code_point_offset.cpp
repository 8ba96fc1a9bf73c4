/*
 * Walks the text one code point at a time, taking a high surrogate and the unit after it as one
 * step of two UTF-16 units.
 */
#include "code_point_offset.h"

namespace tally::app {

int utf16OffsetOf(const QString &text, std::size_t codePoints) {
    int offset = 0;
    for (std::size_t i = 0; i < codePoints && offset < text.size(); ++i)
        offset += text.at(offset).isHighSurrogate() && offset + 1 < text.size() ? 2 : 1;
    return offset;
}

} // namespace tally::app
