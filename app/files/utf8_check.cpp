/*
 * Validates UTF-8 incrementally. add feeds each block to addByte, which keeps the number of
 * continuation bytes still due and the range the next one must fall in, so a sequence split across
 * blocks is checked as if whole. isValidUtf8 runs one such check over a whole buffer.
 */
#include "utf8_check.h"

#include <cstring>

namespace tally::files {

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

} // namespace

bool Utf8Check::add(std::string_view bytes) {
    const char *at = bytes.data();
    const char *const end = at + bytes.size();
    while (m_valid && at != end) {
        if (m_needed == 0) {
            // Only between sequences, words of eight bytes are skipped while none has its high bit
            // set; memcpy reads a word at any alignment. The tail under eight bytes goes byte by
            // byte.
            for (std::uint64_t word; end - at >= 8; at += 8) {
                std::memcpy(&word, at, 8);
                if (word & kHighBits)
                    break;
            }
            if (at == end)
                break;
        }
        m_valid = addByte(static_cast<unsigned char>(*at++));
    }
    return m_valid;
}

bool Utf8Check::addByte(unsigned char byte) {
    if (m_needed > 0) {
        if (byte < m_low || byte > m_high)
            return false;
        --m_needed;
        // Only the first continuation byte has a narrowed range. In E0 A0 80 (U+0800), A0 passes
        // the 0xA0 floor, and 80 is checked against 80–BF again.
        m_low = 0x80;
        m_high = 0xBF;
        return true;
    }
    if (byte < 0x80)
        return true;
    if (byte < 0xC2 || byte > 0xF4) // a continuation byte, an overlong lead, or past U+10FFFF
        return false;
    m_needed = byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
    if (byte == 0xE0)
        m_low = 0xA0; // overlong three-byte forms
    else if (byte == 0xED)
        m_high = 0x9F; // surrogates
    else if (byte == 0xF0)
        m_low = 0x90; // overlong four-byte forms
    else if (byte == 0xF4)
        m_high = 0x8F; // past U+10FFFF
    return true;
}

bool isValidUtf8(QByteArrayView bytes) {
    Utf8Check check;
    return check.add(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size()))) &&
           check.finish();
}

} // namespace tally::files
