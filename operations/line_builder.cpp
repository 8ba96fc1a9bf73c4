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

void LineBuilder::beginLine() {
    m_lineStart = m_out.buffer().size();
    m_countedEnd = m_lineStart;
    m_countedCharacters = 0;
}

void LineBuilder::append(std::string_view piece) {
    m_out.ensureFits(piece.size() + 1);
    m_out.buffer().append(piece);
}

void LineBuilder::endLine() {
    m_out.endLine();
}

std::size_t LineBuilder::lineCharacters() {
    const std::string &text = m_out.buffer();
    m_countedCharacters +=
        utf8CharCount(std::string_view(text).substr(m_countedEnd, text.size() - m_countedEnd));
    m_countedEnd = text.size();
    return m_countedCharacters;
}

void LineBuilder::dropCharacters(std::size_t count) {
    std::string &text = m_out.buffer();
    const std::size_t available = lineCharacters();
    if (count > available)
        count = available;
    std::size_t end = text.size();
    for (std::size_t k = 0; k < count && end > m_lineStart; ++k)
        end = previousCharacterStart(text, m_lineStart, end);
    text.resize(end);
    m_countedEnd = end;
    m_countedCharacters = available - count;
}

} // namespace tally
