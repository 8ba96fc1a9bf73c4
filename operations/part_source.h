#pragma once

#include "line_sink.h"
#include "line_source.h"
#include "text_part.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tally {

// Feeds a run only the part of its input: each piece of the part is one line to the run, and
// every byte around the pieces goes to the run's sink as it was, between the run's lines,
// where the run can neither see nor take back any of it. The run ends each piece with the
// empty break the piece is given, so the sink counts lines by their breaks.
class PartSource : public LineSource {
public:
    // Where each piece's result stands in the sink's bytes, while there are at most
    // kMostRecordedPieces pieces; none beyond.
    static constexpr std::size_t kMostRecordedPieces = 1000;
    const std::vector<ByteSpan> &resultPieces() const { return m_resultPieces; }
    bool recordedEveryPiece() const { return m_recordedEveryPiece; }

protected:
    explicit PartSource(LineSink &out);

    // Bytes outside the part, as they were; `more` follows `bytes` directly.
    void keep(std::string_view bytes, std::string_view more = {});
    // The next piece for the run; `before` stands in front of it on its line.
    void handOut(std::string_view piece, std::string_view before, SourceLine &line);

private:
    LineSink &m_out;
    std::vector<ByteSpan> m_resultPieces;
    std::optional<std::size_t> m_pieceStart;
    bool m_recordedEveryPiece = true;
};

// A range of lines of any line source, whole or as a block of their characters; the lines
// outside the range pass through unchanged, so a stream stays a stream.
class LinePartSource final : public PartSource {
public:
    LinePartSource(LineSource &input, LineSink &out, const TextPart &part);

    bool next(SourceLine &line) override;
    std::optional<std::int64_t> knownLineCount() const override;

private:
    LineSource &m_input;
    TextPart m_part;
    std::int64_t m_lineNumber = 0;
    // What follows the piece handed out last on its line, still valid in the input.
    std::string_view m_restOfLine;
    std::string_view m_restBreak;
};

// Pieces of one text given as byte spans in document order, each within one line (see
// piecesOfSelections); what lies between them is kept, up to `end`.
class SpanPartSource final : public PartSource {
public:
    SpanPartSource(std::string_view text, std::vector<ByteSpan> pieces, std::size_t begin,
                   std::size_t end, LineSink &out);

    bool next(SourceLine &line) override;
    std::optional<std::int64_t> knownLineCount() const override {
        return static_cast<std::int64_t>(m_pieces.size());
    }

private:
    std::string_view m_text;
    std::vector<ByteSpan> m_pieces;
    std::size_t m_nextPiece = 0;
    std::size_t m_kept;
    std::size_t m_end;
};

// The lines of a text with their breaks exactly as they are: a last line without a break
// gets none, so a text passed through comes back byte for byte.
class ExactLineSource final : public LineSource {
public:
    explicit ExactLineSource(std::string_view text);

    bool next(SourceLine &line) override;
    std::optional<std::int64_t> knownLineCount() const override { return m_lineCount; }

private:
    std::string_view m_rest;
    std::int64_t m_lineCount;
    LineCutter m_cutter;
};

} // namespace tally
