#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tally {

// One input line: its text and the break its result ends with. A "\r" directly before "\n"
// belongs to the break, so a CR LF line comes out with CR LF again.
struct SourceLine {
    std::string_view text;
    std::string_view lineBreak;
    // When `text` is a piece of its line (a block, a selection): what stands in front of it on
    // that line, or at least the end of that. A run judges the edge of `text` by it, as a "-"
    // that begins a piece, and never changes it.
    std::string_view textBefore = {};
};

// Cuts a text into lines, front to back. A last line without "\n" takes the break of the line
// before it, so a result never mixes breaks that its text did not mix (a CR LF file stays
// CR LF to its end); a text of one line gets "\n". Every line source cuts through one of these.
class LineCutter {
public:
    // The line that ends at the "\n" just behind `textBeforeNewline`.
    SourceLine lineBeforeNewline(std::string_view textBeforeNewline) {
        if (!textBeforeNewline.empty() && textBeforeNewline.back() == '\r')
            return remember({textBeforeNewline.substr(0, textBeforeNewline.size() - 1), "\r\n"});
        return remember({textBeforeNewline, "\n"});
    }

    // The last line of an input that does not end with "\n". A "\r" that ends it is text, as
    // a lone "\r" anywhere else is: no "\n" follows it, so it belongs to no break.
    SourceLine lastLineWithoutNewline(std::string_view text) const { return {text, m_lastBreak}; }

private:
    SourceLine remember(SourceLine line) {
        m_lastBreak = line.lineBreak;
        return line;
    }

    std::string_view m_lastBreak = "\n";
};

// Where a run's input lines come from: the window's text or a stream.
class LineSource {
public:
    virtual ~LineSource() = default;
    // The next line, valid until the next call; false at the end of the input.
    virtual bool next(SourceLine &line) = 0;
    // The number of lines when it is known before the run: the basis of its progress.
    virtual std::optional<std::int64_t> knownLineCount() const { return std::nullopt; }
};

} // namespace tally
