#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tally {

// One input line: its text and the break its result ends with. A "\r" directly before "\n"
// belongs to the break, so a CR LF line comes out with CR LF again; a last line without "\n"
// still gets one.
struct SourceLine {
    std::string_view text;
    std::string_view lineBreak;
};

// The line that ends at the "\n" just behind `textBeforeNewline`.
inline SourceLine lineBeforeNewline(std::string_view textBeforeNewline) {
    if (!textBeforeNewline.empty() && textBeforeNewline.back() == '\r')
        return {textBeforeNewline.substr(0, textBeforeNewline.size() - 1), "\r\n"};
    return {textBeforeNewline, "\n"};
}

// The last line of an input that does not end with "\n".
inline SourceLine lastLineWithoutNewline(std::string_view text) {
    return {text, "\n"};
}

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
