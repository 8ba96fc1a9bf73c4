#pragma once

#include "counter_notation.h"
#include "field_id.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tally {

// The zeros field of a panel counter: a width and a notation letter. It is read when the first
// number text is written, so a run that writes none does not fail on it.
class ZeroFill {
public:
    // A counter whose text is searched for in the lines stays decimal.
    enum class Notations { Any, DecimalOnly };

    ZeroFill(std::string text, FieldId field, Notations notations = Notations::Any)
        : m_text(std::move(text)), m_field(field), m_notations(notations) {}

    void appendText(std::string &out, std::int64_t value);
    // Throws the FieldError the first number text would throw.
    void check() const { readFormat(); }

private:
    CounterFormat readFormat() const;

    std::string m_text;
    FieldId m_field;
    Notations m_notations;
    std::optional<CounterFormat> m_format;
};

} // namespace tally
