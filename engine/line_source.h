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

    // The last line of an input that does not end with "\n". After CR LF lines, a "\r" that
    // ends it is the start of the same break.
    SourceLine lastLineWithoutNewline(std::string_view text) const {
        if (m_lastBreak.size() == 2 && !text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        return {text, m_lastBreak};
    }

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
