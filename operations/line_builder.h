#pragma once

#include "line_sink.h"
#include "line_source.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tally {

// Builds one result line at a time in the run's sink, in one pass, so a line with a million
// matches costs no more than its size.
class LineBuilder {
public:
    explicit LineBuilder(LineSink &out) : m_out(out) {}

    void beginLine() {
        m_countedBytes = 0;
        m_countedCharacters = 0;
    }
    void append(std::string_view piece) { m_out.append(piece); }
    // The number text goes straight into the result.
    template <typename WriteText> void appendWith(WriteText write) {
        m_scratch.clear();
        write(m_scratch);
        append(m_scratch);
    }
    void endLine(std::string_view lineBreak) { m_out.endLine(lineBreak); }

    void appendUnchanged(const SourceLine &line) {
        m_out.append(line.text);
        m_out.endLine(line.lineBreak);
    }

    // Characters of the current line built so far.
    std::size_t lineCharacters();
    // Takes back the last `count` characters of the current line; no more than it holds.
    void dropCharacters(std::size_t count);

private:
    LineSink &m_out;
    std::string m_scratch;
    // Characters are counted only when asked for, and only over what was added since.
    std::size_t m_countedBytes = 0;
    std::size_t m_countedCharacters = 0;
};

} // namespace tally
