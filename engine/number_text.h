#pragma once

#include "counter_notation.h"
#include "field_id.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tally {

// A signed 32-bit decimal: leading spaces, an optional "+" or "-", at least one digit and
// nothing after the last digit. No other notation.
std::optional<std::int32_t> parseSignedNumber(std::string_view text);

// Plain decimal digits only (no sign, no spaces), within the signed 32-bit range.
std::optional<std::int32_t> parsePlainNumber(std::string_view text);

// The same, throwing a FieldError that names `field` when the text is not such a number.
std::int32_t requireSignedNumber(std::string_view text, FieldId field);
std::int32_t requirePlainNumber(std::string_view text, FieldId field);

// The width and notation a zeros text asks for: digits for the least width (empty means
// none), then at most one notation letter. Anything else, and a width past kMaxZeroFill, is a
// FieldError.
CounterFormat requireCounterFormat(std::string_view text, FieldId field);

// The same for a zeros field whose numbers are searched for, which stay decimal: a notation
// letter is a FieldError too. Returns the width.
int requireZeroFill(std::string_view text, FieldId field);

// Appends `value` in `format`; in decimal with at least `format.width` digits (leading zeros
// after the minus sign). A width of 0 or 1, or above kMaxZeroFill, fills nothing.
void appendCounterText(std::string &out, std::int64_t value, CounterFormat format);
// The same into `out`, which has room for kMaxCounterTextLength characters; returns the end.
char *writeCounterText(char *out, std::int64_t value, CounterFormat format);
constexpr std::size_t kMaxCounterTextLength = 72;
std::string counterText(std::int64_t value, CounterFormat format);

// How many decimal digits `value` takes.
inline std::size_t decimalDigits(std::uint64_t value) {
    std::size_t digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    return digits;
}

// Room the counter text of a 32-bit value takes at most under the zeros text `zerosText`, read
// or not: only binary needs more than a decimal's room.
std::size_t counterTextRoom(std::string_view zerosText);

} // namespace tally
