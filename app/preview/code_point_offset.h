#pragma once

#include <QString>

#include <cstddef>

namespace tally::app {

// The UTF-16 offset of the character `codePoints` code points into `text`, as the engine
// counts places; the text's end when it is shorter.
int utf16OffsetOf(const QString &text, std::size_t codePoints);

} // namespace tally::app
