#pragma once

#include "line_text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tally {

// Walks the lines of a run's input without building a list of them.
class LineWalk {
public:
    explicit LineWalk(const LineText &text) : m_rest(text.text()) {}

    bool atEnd() const { return m_rest.empty(); }
    std::string_view next() {
        const std::size_t end = m_rest.find('\n');
        const std::string_view line = m_rest.substr(0, end);
        m_rest.remove_prefix(end == std::string_view::npos ? m_rest.size() : end + 1);
        return line;
    }

private:
    std::string_view m_rest;
};

// Builds one result line at a time at the end of a LineText, in one pass, so a line with a
// million matches costs no more than its size; every piece is checked against the size limit.
class LineBuilder {
public:
    explicit LineBuilder(LineText &out) : m_out(out) {}

    void beginLine();
    void append(std::string_view piece);
    // The number text goes straight into the result.
    template <typename WriteText> void appendWith(WriteText write) {
        m_scratch.clear();
        write(m_scratch);
        append(m_scratch);
    }
    void endLine();

    void appendUnchanged(std::string_view line) { m_out.appendLine(line); }
    void recountLines() { m_out.recountLines(); }

    // Characters of the current line built so far.
    std::size_t lineCharacters();
    // Takes back the last `count` characters of the current line; no more than it holds.
    void dropCharacters(std::size_t count);

private:
    LineText &m_out;
    std::string m_scratch;
    std::size_t m_lineStart = 0;
    // Characters are counted only when asked for, and only over what was added since.
    std::size_t m_countedEnd = 0;
    std::size_t m_countedCharacters = 0;
};

} // namespace tally
