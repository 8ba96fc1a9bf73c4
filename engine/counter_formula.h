#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tally {

// A formula over a counter's value `v` and the line's number `i`, read by muParser.
class CounterFormula {
public:
    // Why a formula cannot be read or has no value, and where in its text (bytes from 0).
    struct Refusal {
        std::string reason;
        std::size_t position = 0;
    };

    // Throws a Refusal when the text does not read as a formula.
    explicit CounterFormula(std::string_view text);
    ~CounterFormula();
    CounterFormula(CounterFormula &&) noexcept;
    CounterFormula &operator=(CounterFormula &&) noexcept;

    // The value rounded to a whole number (halves away from 0); a Refusal for a division by
    // zero, a result that is not a number, or one past ±2^53, where whole numbers stop being
    // exact.
    std::int64_t evaluate(std::int64_t value, std::int64_t line) const;

private:
    struct Parser;
    std::unique_ptr<Parser> m_parser;
};

} // namespace tally
