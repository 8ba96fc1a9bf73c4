#include "number_text.h"

#include "run_error.h"

#include <limits>

namespace tally {

namespace {

std::optional<std::int32_t> parseDigits(std::string_view digits, bool negative)
{
    if (digits.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

std::optional<std::int32_t> parseSignedNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return parseDigits(text.substr(i), negative);
}

std::optional<std::int32_t> parsePlainNumber(std::string_view text)
{
    return parseDigits(text, false);
}

std::int32_t requireSignedNumber(std::string_view text, const char *field)
{
    if (auto value = parseSignedNumber(text))
        return *value;
    throw FieldError(field, std::string(text), "is not a whole number");
}

std::int32_t requirePlainNumber(std::string_view text, const char *field)
{
    if (auto value = parsePlainNumber(text))
        return *value;
    throw FieldError(field, std::string(text), "is not a number of plain digits");
}

int requireZeroFill(std::string_view text, const char *field)
{
    if (text.empty())
        return 0;
    int width = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            throw FieldError(field, std::string(text), "is not a number of plain digits");
        if (width <= kMaxZeroFill)
            width = width * 10 + (c - '0');
    }
    return width > kMaxZeroFill ? kMaxZeroFill + 1 : width;
}

void appendCounterText(std::string &out, std::int64_t value, int zeros)
{
    char digits[24];
    char *end = digits + sizeof digits;
    char *p = end;
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        out.push_back('-');
    const int written = static_cast<int>(end - p);
    if (zeros > written && zeros <= kMaxZeroFill)
        out.append(static_cast<std::size_t>(zeros - written), '0');
    out.append(p, end);
}

std::string counterText(std::int64_t value, int zeros)
{
    std::string text;
    appendCounterText(text, value, zeros);
    return text;
}

} // namespace tally
