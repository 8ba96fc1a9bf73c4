#pragma once

#include <cstdint>
#include <string>

namespace tally {

// The zeros field of a panel counter. It is read when the first number text is written, so a
// run that writes none does not fail on it.
class ZeroFill {
public:
    ZeroFill(std::string text, const char *field) : m_text(std::move(text)), m_field(field) {}

    void appendText(std::string &out, std::int64_t value);

private:
    std::string m_text;
    const char *m_field;
    int m_width = -1;
};

} // namespace tally
