#pragma once

#include <QByteArrayView>

namespace tally::files {

// True when the bytes are well-formed UTF-8: no stray or missing continuation bytes, no
// overlong forms, no surrogates, nothing past U+10FFFF, no sequence cut off at the end.
bool isValidUtf8(QByteArrayView bytes);

} // namespace tally::files
