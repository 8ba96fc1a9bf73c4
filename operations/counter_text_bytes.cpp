#include "counter_text_bytes.h"

#include "number_text.h"
#include "run_error.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace tally {

namespace {

struct DecimalCounter {
    std::int64_t from;
    std::int64_t to;
    std::int64_t step;
    std::int64_t repeat;
    std::size_t width;
};

std::optional<DecimalCounter> decimalCounter(const CounterFields &fields) {
    try {
        const CounterFormat format = requireCounterFormat(fields.zeros, FieldId::Zeros);
        if (format.notation != CounterNotation::Decimal)
            return std::nullopt;
        const std::size_t width = format.width > 1 && format.width <= kMaxZeroFill
                                      ? static_cast<std::size_t>(format.width)
                                      : 0;
        return DecimalCounter{requireSignedNumber(fields.from, FieldId::From),
                              requireSignedNumber(fields.to, FieldId::To),
                              requireSignedNumber(fields.step, FieldId::Step),
                              requireSignedNumber(fields.repeat, FieldId::RepeatEach), width};
    } catch (const FieldError &) {
        return std::nullopt;
    }
}

// A counter from 0 or more rising by Step: whatever its end mode and however often it starts
// again, the value of the k-th number since the run's start is at most From + k * Step and
// at most To, so the digits of those values, band by band, bound the bytes. One that ends at
// To and never starts again takes no more numbers than it has values.
std::size_t risingTextBytes(const DecimalCounter &counter, std::size_t lines, bool endsAtTo) {
    const auto repeat = static_cast<std::uint64_t>(counter.repeat);
    const std::uint64_t values = (lines + repeat - 1) / repeat;
    const auto from = static_cast<std::uint64_t>(counter.from);
    const auto to = static_cast<std::uint64_t>(counter.to);
    const auto step = static_cast<std::uint64_t>(counter.step);
    const std::size_t widest = std::max(decimalDigits(to), counter.width);
    const std::uint64_t belowTo = std::min(values, (to - from) / step + 1);
    std::uint64_t bytes = endsAtTo ? 0 : (values - belowTo) * widest;
    std::uint64_t low = 0;
    for (std::uint64_t high = 9; low <= to; low = high + 1, high = high * 10 + 9) {
        if (high < from)
            continue;
        const std::uint64_t first = low <= from ? 0 : (low - from + step - 1) / step;
        const std::uint64_t last = std::min((high - from) / step, belowTo - 1);
        if (first <= last)
            bytes += (last - first + 1) * std::max(decimalDigits(low), counter.width);
    }
    // A repeat's last value may be cut short.
    return static_cast<std::size_t>(std::min<std::uint64_t>(bytes * repeat, lines * widest));
}

} // namespace

std::size_t counterTextBytes(const CounterFields &fields, std::size_t lines, bool startsAgain) {
    if (lines == 0)
        return 0;
    const std::optional<DecimalCounter> counter = decimalCounter(fields);
    if (!counter || counter->from < 0 || counter->from > counter->to || counter->step < 1 ||
        counter->repeat < 1)
        return lines * decimalDigits(lines);
    const bool endsAtTo = fields.mode == CounterEndMode::NoRepeat && !startsAgain;
    return risingTextBytes(*counter, lines, endsAtTo);
}

} // namespace tally
