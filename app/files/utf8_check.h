#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <string_view>

namespace tally::files {

// Checks UTF-8 as it comes, block by block, with nothing decoded: a sequence may be split
// between blocks. Runs of ASCII are passed eight bytes at a time.
class Utf8Check {
public:
    // False once the bytes so far are not well-formed UTF-8.
    bool add(std::string_view bytes);
    // False when the text ends inside a sequence.
    bool finish() const { return m_valid && m_needed == 0; }

private:
    bool addByte(unsigned char byte);

    bool m_valid = true;
    // Continuation bytes still due, and the range the next one must lie in (narrower after
    // the lead bytes that would allow overlong forms, surrogates or more than U+10FFFF).
    int m_needed = 0;
    unsigned char m_low = 0x80;
    unsigned char m_high = 0xBF;
};

// True when the bytes are well-formed UTF-8: no stray or missing continuation bytes, no
// overlong forms, no surrogates, nothing past U+10FFFF, no sequence cut off at the end.
bool isValidUtf8(QByteArrayView bytes);

} // namespace tally::files
