#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

// A list of lines held as one text in which every line ends with "\n": the form a run's
// input and result take, so a million lines cost one buffer instead of a million strings.
class LineText {
public:
    static constexpr std::size_t kDefaultByteLimit = std::size_t{1} << 30;

    explicit LineText(std::size_t byteLimit = kDefaultByteLimit) : m_byteLimit(byteLimit) {}

    // Splits at "\n", dropping a "\r" just before it; a last line without "\n" counts and a
    // final "\n" starts no further line, so "" is no line and "a\nb\n" is two.
    static LineText fromText(std::string_view text);

    // Throws ResultTooLargeError instead of growing past the byte limit.
    void appendLine(std::string_view line);
    // A line that already ends with its "\n".
    void appendTerminatedLine(std::string_view lineAndBreak) {
        ensureFits(lineAndBreak.size());
        m_text.append(lineAndBreak);
        ++m_lineCount;
    }
    // For callers that build a line piece by piece: append its parts to `buffer()` (checking
    // `fits` first) and finish it with `endLine`.
    bool fits(std::size_t moreBytes) const { return m_text.size() + moreBytes < m_byteLimit; }
    void ensureFits(std::size_t moreBytes) const {
        if (!fits(moreBytes))
            throwTooLarge();
    }
    std::string &buffer() { return m_text; }
    void endLine() {
        m_text.push_back('\n');
        ++m_lineCount;
    }

    std::size_t lineCount() const { return m_lineCount; }
    // Counts the lines again from the breaks in the text: for a result whose pieces came from a
    // user text that holds a line break (a single-line field takes one when pasted into).
    void recountLines();
    bool empty() const { return m_lineCount == 0; }
    // Every line followed by "\n".
    const std::string &text() const { return m_text; }

    std::vector<std::string_view> lines() const;

    void reserve(std::size_t bytes) { m_text.reserve(bytes); }

private:
    [[noreturn]] static void throwTooLarge();

    std::string m_text;
    std::size_t m_lineCount = 0;
    std::size_t m_byteLimit;
};

} // namespace tally
