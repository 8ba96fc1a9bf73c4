#pragma once

#include <cstddef>
#include <string_view>

namespace tally {

// Characters are Unicode code points of UTF-8 text; a byte that does not start a valid
// sequence counts as one character of its own.

// Length in bytes of the character that starts at `offset`.
std::size_t utf8CharLength(std::string_view text, std::size_t offset);

std::size_t utf8CharCount(std::string_view text);

// Byte offset of the character with 0-based index `charIndex`; text.size() when the text
// has no more characters than that.
std::size_t utf8ByteOffset(std::string_view text, std::size_t charIndex);

// Number of characters in the first `byteOffset` bytes.
std::size_t utf8CharIndex(std::string_view text, std::size_t byteOffset);

// utf8CharIndex for offsets that never decrease, in one pass over the text.
class Utf8IndexCursor {
public:
    explicit Utf8IndexCursor(std::string_view text) : m_text(text) {}

    std::size_t charIndex(std::size_t byteOffset);

private:
    std::string_view m_text;
    std::size_t m_offset = 0;
    std::size_t m_index = 0;
};

} // namespace tally
