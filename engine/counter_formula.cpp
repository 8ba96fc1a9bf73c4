/*
 * Evaluates a counter formula with muParser over the variables v (the value) and i (the line),
 * with % as remainder, and gives whole numbers. The constructor binds both variables to fields of
 * a heap-held Parser, sets the expression and evaluates it once to catch errors early. evaluate
 * writes its inputs into those fields and rounds the result. Parse errors, evaluation errors and
 * results that cannot be whole numbers all become Refusal.
 */
#include "counter_formula.h"

#include <muParser.h>

#include <cmath>

namespace tally {

namespace {

constexpr double kLargestExact = 9007199254740992.0; // 2^53

double remainderOf(double a, double b) {
    return std::fmod(a, b);
}

// muParser's message without the position it appends; the caller words the place itself.
std::string plainMessage(std::string message) {
    const std::size_t at = message.find(" at position ");
    if (at != std::string::npos)
        message.erase(at);
    return message;
}

} // namespace

// Held through a unique_ptr, so the addresses given to DefineVar stay put when a CounterFormula is
// moved.
struct CounterFormula::Parser {
    mu::Parser parser;
    double value = 0;
    double line = 0;
};

CounterFormula::CounterFormula(std::string_view text) : m_parser(std::make_unique<Parser>()) {
    mu::Parser &parser = m_parser->parser;
    try {
        parser.DefineVar("v", &m_parser->value);
        parser.DefineVar("i", &m_parser->line);
        // A binary operator at the precedence of * and /, left-associative. fmod keeps the sign of
        // the left side: -7 % 3 is -1.
        parser.DefineOprt("%", remainderOf, mu::prMUL_DIV, mu::oaLEFT, true);
        parser.SetExpr(std::string(text));
        // Reading the formula once finds what does not parse, before any line is made.
        m_parser->value = 1;
        m_parser->line = 1;
        parser.Eval();
    } catch (const mu::Parser::exception_type &error) {
        const int position = error.GetPos();
        // A negative position from muParser becomes 0.
        throw Refusal{plainMessage(error.GetMsg()),
                      position < 0 ? 0 : static_cast<std::size_t>(position)};
    }
}

CounterFormula::~CounterFormula() = default;
CounterFormula::CounterFormula(CounterFormula &&) noexcept = default;
CounterFormula &CounterFormula::operator=(CounterFormula &&) noexcept = default;

std::int64_t CounterFormula::evaluate(std::int64_t value, std::int64_t line) const {
    m_parser->value = static_cast<double>(value);
    m_parser->line = static_cast<double>(line);
    double result = 0;
    try {
        result = m_parser->parser.Eval();
    } catch (const mu::Parser::exception_type &error) {
        throw Refusal{plainMessage(error.GetMsg()), 0};
    }
    if (std::isinf(result))
        throw Refusal{"a division by zero or a result too large", 0};
    if (std::isnan(result))
        throw Refusal{"the result is not a number", 0};
    // Halves round away from zero: 2.5 gives 3. Beyond 2^53 a double cannot hold every whole
    // number.
    const double rounded = std::round(result);
    if (rounded > kLargestExact || rounded < -kLargestExact)
        throw Refusal{"the result is past 2^53", 0};
    return static_cast<std::int64_t>(rounded);
}

} // namespace tally
