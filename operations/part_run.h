#pragma once

#include "line_sink.h"
#include "line_text.h"
#include "operation_result.h"
#include "part_source.h"
#include "text_part.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tally {

// The part of a held text a run reads: a range of its lines, whole or as a block, or else the
// pieces of several selections (see piecesOfSelections).
struct PartChoice {
    std::optional<TextPart> lines;
    std::vector<ByteSpan> pieces;
    // Where the lines stand, when the caller knows: `lines` then count from its start. Saves
    // counting line breaks from the start of the text.
    std::optional<ByteSpan> lineBytes;
};

// Collects a run's bytes into a text exactly as they come, counting its lines by their breaks.
class ByteCollector final : public LineSink {
public:
    explicit ByteCollector(LineText &text)
        : LineSink(kDefaultBlockSize, text.byteLimit()), m_text(text) {}

private:
    void drain(std::string_view bytes, std::int64_t) override { m_text.appendBytes(bytes); }

    LineText &m_text;
};

// Where the part of a held text begins and ends.
inline ByteSpan spanOfPart(std::string_view text, const PartChoice &part) {
    if (part.lines && part.lineBytes)
        return *part.lineBytes;
    if (part.lines)
        return spanOfLines(text, part.lines->lines);
    if (!part.pieces.empty())
        return {part.pieces.front().begin, part.pieces.back().end};
    return {text.size(), text.size()};
}

// How many pieces a run over `part` of a text of `textLines` lines reads.
inline std::size_t linesInPart(const PartChoice &part, std::size_t textLines) {
    if (!part.lines)
        return part.pieces.size();
    const auto total = static_cast<std::int64_t>(textLines);
    const std::int64_t last = std::min(part.lines->lines.last.value_or(total), total);
    const std::int64_t first = part.lines->lines.first;
    return last < first ? 0 : static_cast<std::size_t>(last - first + 1);
}

// The part's lines numbered from the start of `text`, as the command line's --lines counts
// them; none for a part of several pieces.
inline std::optional<TextPart> numberedLines(std::string_view text, const PartChoice &part) {
    if (!part.lines || !part.lineBytes)
        return part.lines;
    const ByteSpan span = *part.lineBytes;
    const std::string_view lines = text.substr(span.begin, span.end - span.begin);
    const auto breaksBefore = std::count(text.begin(), text.begin() + span.begin, '\n');
    const auto linesInSpan = static_cast<std::int64_t>(lineCountOf(lines));
    TextPart numbered = *part.lines;
    const std::int64_t first = breaksBefore + 1;
    numbered.lines.first = first + part.lines->lines.first - 1;
    numbered.lines.last =
        first + part.lines->lines.last.value_or(std::max<std::int64_t>(linesInSpan, 1)) - 1;
    return numbered;
}

// Bytes that stay as they were go to `out` whole, without passing through its block.
inline void passUnchanged(LineSink &out, std::string_view bytes) {
    out.flush();
    out.passLines(bytes, static_cast<std::int64_t>(std::count(bytes.begin(), bytes.end(), '\n')));
}

// A run over a part: its count, and where the changed part stands in the whole text.
struct PartOutcome {
    std::int64_t count = 0;
    std::vector<ByteSpan> changed;
};

// Runs an operation over `part` of `text` and hands the whole text to `out`, in which only the
// part has changed, byte for byte. `run(source, sink)` returns the count, or nothing when
// stopped.
template <typename Run>
std::optional<PartOutcome> runOnPartInto(std::string_view text, const PartChoice &part,
                                         LineSink &out, Run run) {
    const ByteSpan span = spanOfPart(text, part);
    passUnchanged(out, text.substr(0, span.begin));
    const std::string_view spanText = text.substr(span.begin, span.end - span.begin);
    ExactLineSource spanLines(spanText);
    std::optional<std::int64_t> count;
    PartOutcome outcome;
    const auto runOn = [&](PartSource &source) {
        count = run(source, out);
        if (!count)
            return;
        out.flush();
        if (source.recordedEveryPiece())
            outcome.changed = source.resultPieces();
        else
            outcome.changed.push_back({span.begin, out.bytesMade()});
    };
    if (part.lines && !part.lines->columns) {
        // Whole lines: the run reads them straight, as it reads a text of its own.
        out.countBreaksInText();
        count = run(spanLines, out);
        if (count) {
            out.flush();
            outcome.changed.push_back({span.begin, out.bytesMade()});
        }
    } else if (part.lines) {
        const std::int64_t lineCount = spanLines.knownLineCount().value_or(0);
        TextPart inSpan{{1, lineCount}, part.lines->columns};
        LinePartSource source(spanLines, out, inSpan);
        runOn(source);
    } else {
        SpanPartSource source(text, part.pieces, span.begin, span.end, out);
        runOn(source);
    }
    if (!count)
        return std::nullopt;
    passUnchanged(out, text.substr(span.end));
    out.flush();
    outcome.count = *count;
    return outcome;
}

// As runOnPartInto, collecting the whole text in memory; `growth` is about how many bytes the
// run adds.
template <typename Run>
std::optional<OperationResult> runOnPart(std::string_view text, const PartChoice &part,
                                         std::size_t growth, Run run) {
    OperationResult result;
    result.lines.reserveFor(text.size() + growth);
    ByteCollector collector(result.lines);
    std::optional<PartOutcome> outcome = runOnPartInto(text, part, collector, run);
    if (!outcome)
        return std::nullopt;
    result.count = outcome->count;
    result.changed = std::move(outcome->changed);
    return result;
}

} // namespace tally
