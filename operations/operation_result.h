#pragma once

#include "line_text.h"
#include "number_text.h"
#include "text_part.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tally {

// The processed lines and the run's count: lines that got a number (Insert) or
// replacements (Replace, Update).
struct OperationResult {
    LineText lines;
    std::int64_t count = 0;
    // Where a run on part of the text put its changes; empty when the whole text is new.
    std::vector<ByteSpan> changed;
};

// About the bytes a number and its frame add to each of `lineCount` lines: the digits of the
// line count and the add text around it. The result's room is made from it, where too much
// costs memory that is written for nothing and too little one copy as the result grows.
inline std::size_t numberBytesPerLine(std::size_t lineCount, std::size_t frameBytes) {
    return decimalDigits(lineCount) + frameBytes;
}

// Runs an operation over the lines of `input`, collecting its lines in memory as the window
// needs them; about `expectedBytes` are reserved for them. `run(source, sink)` returns the
// count, or nothing when stopped.
template <typename Run>
std::optional<OperationResult> collectResult(const LineText &input, std::size_t expectedBytes,
                                             Run run) {
    LineTextSource source(input);
    OperationResult result;
    result.lines.reserveFor(expectedBytes);
    LineCollector collector(result.lines);
    const std::optional<std::int64_t> count = run(source, collector);
    if (!count)
        return std::nullopt;
    result.count = *count;
    return result;
}

} // namespace tally
