/*
 * Finds which line ends a UTF-8 text uses, and rewrites them all to one kind. LineEndCheck keeps
 * its flags across add calls, and m_afterCr carries a trailing CR into the next block, so a CR LF
 * split between blocks still counts as one CR LF. lineEndsOf runs a single check over a whole
 * text.
 */
#include "line_ends.h"

namespace tally::encoding {

void LineEndCheck::add(std::string_view utf8) {
    for (const char c : utf8) {
        if (c == '\n') {
            (m_afterCr ? m_crlf : m_lf) = true;
        } else if (m_afterCr) {
            // Any character after a CR other than LF marks that CR as lone.
            m_lone = true;
        }
        m_afterCr = c == '\r';
    }
}

LineEnds LineEndCheck::result() const {
    // A CR at the very end can no longer be followed by LF, so it counts as lone.
    const bool lone = m_lone || m_afterCr;
    const int kinds = int{m_lf} + int{m_crlf} + int{lone};
    if (kinds == 0)
        return LineEnds::None;
    // A lone CR always gives Mixed, even when it is the only kind: "a\rb" is Mixed.
    if (kinds > 1 || lone)
        return LineEnds::Mixed;
    return m_crlf ? LineEnds::Crlf : LineEnds::Lf;
}

LineEnds lineEndsOf(std::string_view utf8) {
    LineEndCheck check;
    check.add(utf8);
    return check.result();
}

std::string withLineEnds(std::string_view utf8, LineEnds ends) {
    // Any value but Crlf writes LF, None and Mixed included.
    const std::string_view end = ends == LineEnds::Crlf ? "\r\n" : "\n";
    std::string result;
    result.reserve(utf8.size() + utf8.size() / 16);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\r' || c == '\n') {
            // A CR LF pair is one end, so "a\r\nb" gets one end, not two.
            if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
                ++i;
            result += end;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace tally::encoding
