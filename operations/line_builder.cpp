#include "line_builder.h"

#include "utf8_text.h"

namespace tally {

namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Start of the character that ends at `end`, read the way utf8CharLength reads forwards: a
// lead byte whose sequence ends exactly there, otherwise the single byte before `end`.
std::size_t previousCharacterStart(std::string_view text, std::size_t begin, std::size_t end) {
    std::size_t start = end - 1;
    while (start > begin && isContinuation(text[start]) && end - start < 4)
        --start;
    if (utf8CharLength(text, start) == end - start)
        return start;
    return end - 1;
}

} // namespace

std::size_t LineBuilder::lineCharacters() {
    const std::string_view line = m_out.currentLine();
    m_countedCharacters += utf8CharCount(line.substr(m_countedBytes));
    m_countedBytes = line.size();
    return m_countedCharacters;
}

void LineBuilder::dropCharacters(std::size_t count) {
    const std::size_t available = lineCharacters();
    if (count > available)
        count = available;
    const std::string_view line = m_out.currentLine();
    std::size_t end = line.size();
    for (std::size_t k = 0; k < count && end > 0; ++k)
        end = previousCharacterStart(line, 0, end);
    m_out.cutCurrentLine(end);
    m_countedBytes = end;
    m_countedCharacters = available - count;
}

} // namespace tally
