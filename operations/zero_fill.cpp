#include "zero_fill.h"

#include "number_text.h"

namespace tally {

void ZeroFill::appendText(std::string &out, std::int64_t value) {
    if (m_width < 0)
        m_width = requireZeroFill(m_text, m_field);
    appendCounterText(out, value, m_width);
}

} // namespace tally
