/*
 * Holds LineText's buffer and counts, and the reader that cuts it back into lines. Every append
 * checks the byte limit before touching the text, so an append that throws ResultTooLargeError
 * leaves text and count unchanged. LineTextSource cuts through a LineCutter, so lines() sees the
 * same breaks a run does.
 */
#include "line_text.h"

#include "run_error.h"

#include <algorithm>
#include <new>

namespace tally {

LineText LineText::fromText(std::string_view text) {
    LineText result;
    result.ensureFits(text.size() + 1);
    // Kept as it is: a last line without "\n" is no line with a CR LF break even when it
    // ends with "\r".
    result.m_text.assign(text);
    result.m_lineCount = lineCountOf(text);
    return result;
}

std::size_t lineCountOf(std::string_view text) {
    const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    // Examples: "a\nb" is 1 break plus the open last line, 2; "a\n" is 1; "" is 0.
    return breaks + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

void LineText::ensureFits(std::size_t moreBytes) const {
    if (m_text.size() + moreBytes >= m_byteLimit)
        throw ResultTooLargeError();
}

void LineText::reserveFor(std::size_t expectedBytes) {
    try {
        // Capped at the byte limit; a reserve that fails is ignored and the text then grows as it
        // is appended.
        m_text.reserve(std::min(expectedBytes, m_byteLimit));
    } catch (const std::bad_alloc &) {
    }
}

void LineText::appendLine(std::string_view line) {
    ensureFits(line.size() + 1);
    m_text.append(line);
    m_text.push_back('\n');
    ++m_lineCount;
}

void LineText::appendLines(std::string_view lines, std::int64_t count) {
    ensureFits(lines.size());
    m_text.append(lines);
    m_lineCount += static_cast<std::size_t>(count);
}

void LineText::appendBytes(std::string_view bytes) {
    if (bytes.empty())
        return;
    ensureFits(bytes.size());
    // Example: the text "x\n" (1 line) takes "ab\ncd": one break is counted and the text now ends
    // open, so +1 gives 3. Appending "e\n" next counts one break but closes the open line, so -1
    // keeps "cde" counted once.
    const bool lineWasOpen = !m_text.empty() && m_text.back() != '\n';
    m_text.append(bytes);
    m_lineCount += static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    const bool lineIsOpen = m_text.back() != '\n';
    if (lineIsOpen && !lineWasOpen)
        ++m_lineCount;
    else if (lineWasOpen && !lineIsOpen)
        --m_lineCount;
}

std::vector<std::string_view> LineText::lines() const {
    std::vector<std::string_view> result;
    result.reserve(m_lineCount);
    LineTextSource source(*this);
    for (SourceLine line; source.next(line);)
        result.push_back(line.text);
    return result;
}

bool LineTextSource::next(SourceLine &line) {
    if (m_rest.empty())
        return false;
    // A text ending in "\n" leaves an empty rest, so the next call returns false and no empty last
    // line appears.
    const std::size_t end = m_rest.find('\n');
    if (end == std::string_view::npos) {
        line = m_cutter.lastLineWithoutNewline(m_rest);
        m_rest = {};
        return true;
    }
    line = m_cutter.lineBeforeNewline(m_rest.substr(0, end));
    m_rest.remove_prefix(end + 1);
    return true;
}

} // namespace tally
