/*
 * Turns counter values into text, with the format read from the zeros field once and then reused.
 */
#include "zero_fill.h"

#include "number_text.h"

namespace tally {

void ZeroFill::appendText(std::string &out, std::int64_t value) {
    if (!m_format)
        m_format = readFormat();
    appendCounterText(out, value, *m_format);
}

CounterFormat ZeroFill::readFormat() const {
    // A decimal-only counter reads just a width from its field, and its notation is fixed as
    // decimal.
    if (m_notations == Notations::DecimalOnly)
        return {requireZeroFill(m_text, m_field), CounterNotation::Decimal};
    return requireCounterFormat(m_text, m_field);
}

} // namespace tally
