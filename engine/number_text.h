#pragma once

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
std::int32_t requireSignedNumber(std::string_view text, const char *field);
std::int32_t requirePlainNumber(std::string_view text, const char *field);

// Width of the zero fill a zeros text asks for: empty means none; otherwise plain digits.
// Any width past the largest fill comes back as that largest fill plus one, which fills
// nothing; anything else is a FieldError.
int requireZeroFill(std::string_view text, const char *field);

constexpr int kMaxZeroFill = 16;

// Appends `value` in decimal with at least `zeros` digits (leading zeros after the minus
// sign). A width of 0 or 1, or above kMaxZeroFill, fills nothing.
void appendCounterText(std::string &out, std::int64_t value, int zeros);
// The same into `out`, which has room for kMaxCounterTextLength characters; returns the end.
char *writeCounterText(char *out, std::int64_t value, int zeros);
constexpr std::size_t kMaxCounterTextLength = 24;
std::string counterText(std::int64_t value, int zeros);

} // namespace tally
