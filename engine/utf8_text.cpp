/*
 * Counts and locates UTF-8 code points in byte strings. Any byte that does not start a complete
 * sequence with the right lead range and continuation bytes counts as one character, so every walk
 * moves forward on any input.
 */
#include "utf8_text.h"

namespace tally {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

// `offset` must be inside the text. Lead bytes 0xC0, 0xC1 and 0xF5 to 0xFF, stray continuation
// bytes and cut-off or broken sequences each count as length 1.
std::size_t utf8CharLength(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (offset + length > text.size())
        return 1;
    for (std::size_t k = 1; k < length; ++k) {
        if (!isContinuation(static_cast<unsigned char>(text[offset + k])))
            return 1;
    }
    return length;
}

std::size_t utf8CharCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += utf8CharLength(text, offset))
        ++count;
    return count;
}

// An index past the last character gives text.size(); for "aé", index 2 gives 3.
std::size_t utf8ByteOffset(std::string_view text, std::size_t charIndex) {
    std::size_t offset = 0;
    while (charIndex > 0 && offset < text.size()) {
        offset += utf8CharLength(text, offset);
        --charIndex;
    }
    return offset;
}

// An offset inside a sequence counts that character as passed: in "é", byte offset 1 gives index
// 1.
std::size_t utf8CharIndex(std::string_view text, std::size_t byteOffset) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < byteOffset && offset < text.size();
         offset += utf8CharLength(text, offset))
        ++count;
    return count;
}

// The cursor keeps its place between calls, so offsets must not decrease; a smaller one returns
// the last index. Over a whole walk the cost stays linear.
std::size_t Utf8IndexCursor::charIndex(std::size_t byteOffset) {
    while (m_offset < byteOffset && m_offset < m_text.size()) {
        m_offset += utf8CharLength(m_text, m_offset);
        ++m_index;
    }
    return m_index;
}

} // namespace tally
