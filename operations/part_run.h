#pragma once

#include "line_sink.h"
#include "line_text.h"
#include "operation_result.h"
#include "part_source.h"
#include "text_part.h"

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

// Runs an operation over `part` of `text` and gives back the whole text, in which only the
// part has changed, byte for byte; `changed` says where the changed part now stands.
// `run(source, sink)` returns the count, or nothing when stopped; `growth` is about how many
// bytes the run adds.
template <typename Run>
std::optional<OperationResult> runOnPart(std::string_view text, const PartChoice &part,
                                         std::size_t growth, Run run) {
    ByteSpan span{text.size(), text.size()};
    if (part.lines)
        span = spanOfLines(text, part.lines->lines);
    else if (!part.pieces.empty())
        span = {part.pieces.front().begin, part.pieces.back().end};
    OperationResult result;
    result.lines.reserveFor(text.size() + growth);
    result.lines.appendBytes(text.substr(0, span.begin));
    ByteCollector collector(result.lines);
    const std::string_view spanText = text.substr(span.begin, span.end - span.begin);
    ExactLineSource spanLines(spanText);
    std::optional<std::int64_t> count;
    const auto runOn = [&](PartSource &source) {
        count = run(source, collector);
        if (!count)
            return;
        collector.flush();
        const std::size_t made = collector.bytesMade();
        if (part.lines && !part.lines->columns) {
            result.changed.push_back({span.begin, span.begin + made});
        } else if (source.recordedEveryPiece()) {
            for (const ByteSpan &piece : source.resultPieces())
                result.changed.push_back({span.begin + piece.begin, span.begin + piece.end});
        } else {
            result.changed.push_back({span.begin, span.begin + made});
        }
    };
    if (part.lines) {
        const std::int64_t lineCount = spanLines.knownLineCount().value_or(0);
        TextPart inSpan{{1, lineCount}, part.lines->columns};
        LinePartSource source(spanLines, collector, inSpan);
        runOn(source);
    } else {
        SpanPartSource source(text, part.pieces, span.begin, span.end, collector);
        runOn(source);
    }
    if (!count)
        return std::nullopt;
    result.lines.appendBytes(text.substr(span.end));
    result.count = *count;
    return result;
}

} // namespace tally
