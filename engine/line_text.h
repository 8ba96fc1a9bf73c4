#pragma once

#include "line_sink.h"
#include "line_source.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

// A list of lines held as one text in which every line ends with its break ("\n", or "\r\n"
// where the input had it; the last line of an input may have none): the form the window's
// input and result take, so a million lines cost one buffer instead of a million strings.
class LineText {
public:
    static constexpr std::size_t kDefaultByteLimit = std::size_t{1} << 30;

    explicit LineText(std::size_t byteLimit = kDefaultByteLimit) : m_byteLimit(byteLimit) {}

    // An input text: lines end at "\n"; a last line without "\n" counts (its result gets
    // the break of the line before it), a final "\n" starts no further line, so "" is no line and
    // "a\nb\n" is two.
    static LineText fromText(std::string_view text);

    // Throws ResultTooLargeError instead of growing past the byte limit.
    void appendLine(std::string_view line);
    // Finished lines, each with its break.
    void appendLines(std::string_view lines, std::int64_t count);
    // Bytes that need not begin or end a line, kept exactly as they are: lines are counted
    // by their breaks, and a last line without one counts too.
    void appendBytes(std::string_view bytes);

    std::size_t lineCount() const { return m_lineCount; }
    bool empty() const { return m_lineCount == 0; }
    // Every line followed by its break.
    const std::string &text() const { return m_text; }
    std::size_t byteLimit() const { return m_byteLimit; }
    // Reserves room for about `expectedBytes`, within the byte limit: it spares the copies of
    // each doubling, and only the pages written are ever touched. Where the address space is
    // short, the result grows from nothing instead.
    void reserveFor(std::size_t expectedBytes);

    // The lines without their breaks.
    std::vector<std::string_view> lines() const;

private:
    void ensureFits(std::size_t moreBytes) const;

    std::string m_text;
    std::size_t m_lineCount = 0;
    std::size_t m_byteLimit;
};

// Lines by the rule of LineText::fromText: how many `text` holds.
std::size_t lineCountOf(std::string_view text);

// Reads the lines of a LineText, or of a text held elsewhere (the window's editor document)
// in place, without a copy.
class LineTextSource final : public LineSource {
public:
    explicit LineTextSource(const LineText &text) : LineTextSource(text.text(), text.lineCount()) {}
    // `lineCount` is lineCountOf(text), which the holder of the text may know already.
    LineTextSource(std::string_view text, std::size_t lineCount)
        : m_rest(text), m_lineCount(lineCount) {}

    bool next(SourceLine &line) override;
    std::optional<std::int64_t> knownLineCount() const override {
        return static_cast<std::int64_t>(m_lineCount);
    }

private:
    std::string_view m_rest;
    std::size_t m_lineCount;
    LineCutter m_cutter;
};

// Collects a run's lines into a LineText, within its byte limit.
class LineCollector final : public LineSink {
public:
    explicit LineCollector(LineText &text)
        : LineSink(kDefaultBlockSize, text.byteLimit()), m_text(text) {}

private:
    void drain(std::string_view lines, std::int64_t lineCount) override {
        m_text.appendLines(lines, lineCount);
    }

    LineText &m_text;
};

} // namespace tally
