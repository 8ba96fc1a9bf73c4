#include "line_text.h"

#include "run_error.h"

#include <cstring>

namespace tally {

LineText LineText::fromText(std::string_view text) {
    LineText result;
    result.reserve(text.size() + 1);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool lastWithoutBreak = end == std::string_view::npos;
        if (lastWithoutBreak)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!lastWithoutBreak && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        result.appendLine(line);
        start = end + 1;
    }
    return result;
}

void LineText::throwTooLarge() {
    throw ResultTooLargeError();
}

void LineText::appendLine(std::string_view line) {
    ensureFits(line.size() + 1);
    m_text.append(line);
    endLine();
}

void LineText::recountLines() {
    m_lineCount = 0;
    for (const char *p = m_text.data(), *end = p + m_text.size();
         (p = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))));
         ++p)
        ++m_lineCount;
}

std::vector<std::string_view> LineText::lines() const {
    std::vector<std::string_view> result;
    result.reserve(m_lineCount);
    std::size_t start = 0;
    while (start < m_text.size()) {
        const std::size_t end = m_text.find('\n', start);
        result.emplace_back(m_text.data() + start, end - start);
        start = end + 1;
    }
    return result;
}

} // namespace tally
