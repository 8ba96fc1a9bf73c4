/*
 * Splits a run's input into pieces and sends every byte around them straight to the run's sink.
 * LinePartSource cuts pieces from a range of lines or a column block of them, and SpanPartSource
 * cuts them from byte spans; both go through PartSource, which records where each piece's result
 * landed.
 */
#include "part_source.h"

#include <algorithm>

namespace tally {

PartSource::PartSource(LineSink &out) : m_out(out) {
    m_out.countBreaksInText();
}

void PartSource::keep(std::string_view bytes, std::string_view more) {
    // A piece handed out earlier ends here: its result lies between the start noted in handOut and
    // the sink's current size, so the run must write a piece's result before asking for the next.
    if (m_pieceStart) {
        if (m_resultPieces.size() < kMostRecordedPieces)
            m_resultPieces.push_back({*m_pieceStart, m_out.bytesMade()});
        else
            m_recordedEveryPiece = false;
        m_pieceStart.reset();
    }
    m_out.append(bytes);
    m_out.append(more);
    m_out.endLine({});
}

void PartSource::handOut(std::string_view piece, std::string_view before, SourceLine &line) {
    m_pieceStart = m_out.bytesMade();
    line = {piece, {}, before};
}

LinePartSource::LinePartSource(LineSource &input, LineSink &out, const TextPart &part)
    : PartSource(out), m_input(input), m_part(part) {}

bool LinePartSource::next(SourceLine &line) {
    // Before the next line, the rest of the previous piece's line and its break, which the run
    // never saw, follow the run's result.
    keep(m_restOfLine, m_restBreak);
    m_restOfLine = m_restBreak = {};
    SourceLine whole;
    while (m_input.next(whole)) {
        ++m_lineNumber;
        if (!m_part.lines.contains(m_lineNumber)) {
            keep(whole.text, whole.lineBreak);
            continue;
        }
        ByteSpan block{0, whole.text.size()};
        if (m_part.columns)
            block = blockOfLine(whole.text, *m_part.columns);
        keep(whole.text.substr(0, block.begin));
        m_restOfLine = whole.text.substr(block.end);
        m_restBreak = whole.lineBreak;
        // The bytes before the block go along as `before`, so a "-" at the block's edge is judged
        // by its real neighbour.
        handOut(whole.text.substr(block.begin, block.end - block.begin),
                whole.text.substr(0, block.begin), line);
        return true;
    }
    return false;
}

std::optional<std::int64_t> LinePartSource::knownLineCount() const {
    const auto total = m_input.knownLineCount();
    if (!total)
        return std::nullopt;
    const std::int64_t last = std::min(*total, m_part.lines.last.value_or(*total));
    // Lines in range, clipped to the total: 10 lines with range 4 onward give 7, and range 12 to
    // 15 gives 0.
    return std::max<std::int64_t>(0, last - m_part.lines.first + 1);
}

SpanPartSource::SpanPartSource(std::string_view text, std::vector<ByteSpan> pieces,
                               std::size_t begin, std::size_t end, LineSink &out)
    : PartSource(out), m_text(text), m_pieces(std::move(pieces)), m_kept(begin), m_end(end) {}

bool SpanPartSource::next(SourceLine &line) {
    if (m_nextPiece == m_pieces.size()) {
        keep(m_text.substr(m_kept, m_end - m_kept));
        m_kept = m_end;
        return false;
    }
    const ByteSpan piece = m_pieces[m_nextPiece++];
    // Pieces must be in order and must not overlap, since the gap from the last piece's end to
    // this one's start is kept.
    keep(m_text.substr(m_kept, piece.begin - m_kept));
    m_kept = piece.end;
    // The character in front is enough to judge the piece's edge by.
    const bool atLineStart = piece.begin == 0 || m_text[piece.begin - 1] == '\n';
    handOut(m_text.substr(piece.begin, piece.end - piece.begin),
            atLineStart ? std::string_view{} : m_text.substr(piece.begin - 1, 1), line);
    return true;
}

ExactLineSource::ExactLineSource(std::string_view text)
    : m_rest(text), m_lineCount(std::count(text.begin(), text.end(), '\n') +
                                (!text.empty() && text.back() != '\n' ? 1 : 0)) {}

bool ExactLineSource::next(SourceLine &line) {
    if (m_rest.empty())
        return false;
    const std::size_t end = m_rest.find('\n');
    if (end == std::string_view::npos) {
        line = {m_rest, {}};
        m_rest = {};
        return true;
    }
    line = m_cutter.lineBeforeNewline(m_rest.substr(0, end));
    m_rest.remove_prefix(end + 1);
    return true;
}

} // namespace tally
