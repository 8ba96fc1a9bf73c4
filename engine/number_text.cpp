/*
 * Reads the number, width and notation fields of tags and writes counter values as text. Parsing
 * goes through one digit reader that adds up in 64 bits and stops once past the 32-bit range; the
 * require functions turn a failed parse into a FieldError whose problem comes from a second check
 * without a size limit, so a number too large and no number at all are told apart. Decimal text is
 * written straight into the caller's buffer, other notations go to writeInNotation, and the string
 * forms go through a stack buffer of kMaxCounterTextLength.
 */
#include "number_text.h"

#include "run_error.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace tally {

namespace {

std::optional<std::int32_t> parseDigits(std::string_view digits, bool negative) {
    if (digits.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // The bound is max + 1 = 2147483648 so that -2147483648 can still be read; stopping here
        // also keeps a long run of digits from overflowing the 64-bit sum.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // Only a positive 2147483648 is left to refuse: "2147483648" gives nullopt, "-2147483648" is
    // read.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

std::optional<std::int32_t> parseSignedNumber(std::string_view text) {
    std::size_t i = 0;
    // Only spaces are skipped, not tabs; a trailing space makes parseDigits fail.
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return parseDigits(text.substr(i), negative);
}

std::optional<std::int32_t> parsePlainNumber(std::string_view text) {
    return parseDigits(text, false);
}

namespace {

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What parseSignedNumber takes, whatever its size.
bool isWholeNumberText(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    return allDigits(text);
}

} // namespace

std::int32_t requireSignedNumber(std::string_view text, FieldId field) {
    if (auto value = parseSignedNumber(text))
        return *value;
    throw FieldError(field, std::string(text),
                     isWholeNumberText(text) ? FieldProblem::OutOfRange
                                             : FieldProblem::NotWholeNumber);
}

std::int32_t requirePlainNumber(std::string_view text, FieldId field) {
    if (auto value = parsePlainNumber(text))
        return *value;
    throw FieldError(field, std::string(text),
                     allDigits(text) ? FieldProblem::DigitsOutOfRange
                                     : FieldProblem::NotPlainDigits);
}

namespace {

// Digits up to the width's limit; a longer run of digits is as good as any width past it.
std::optional<int> parseWidth(std::string_view digits) {
    int width = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Once the width passes kMaxZeroFill it stops adding up, so the int cannot overflow and
        // kMaxZeroFill + 1 marks every larger width; empty text gives 0.
        if (width <= kMaxZeroFill)
            width = width * 10 + (c - '0');
    }
    return width > kMaxZeroFill ? kMaxZeroFill + 1 : width;
}

std::optional<CounterFormat> parseCounterFormat(std::string_view text) {
    CounterFormat format;
    if (!text.empty()) {
        // Only the last character may be a notation letter; what stands before it must be digits.
        if (const auto notation = notationOfLetter(text.back())) {
            format.notation = *notation;
            text.remove_suffix(1);
        }
    }
    const auto width = parseWidth(text);
    if (!width)
        return std::nullopt;
    format.width = *width;
    return format;
}

} // namespace

// A fill wider than any is refused rather than ignored: the numbers would come out narrower
// than asked without a word.
CounterFormat requireCounterFormat(std::string_view text, FieldId field) {
    const auto format = parseCounterFormat(text);
    if (!format)
        throw FieldError(field, std::string(text), FieldProblem::NotZerosFormat);
    if (format->width > kMaxZeroFill)
        throw FieldError(field, std::string(text), FieldProblem::TooManyZeros);
    return *format;
}

int requireZeroFill(std::string_view text, FieldId field) {
    const auto format = parseCounterFormat(text);
    if (!format)
        throw FieldError(field, std::string(text), FieldProblem::NotPlainDigits);
    // A letter is refused even when its width would be valid.
    if (format->notation != CounterNotation::Decimal)
        throw FieldError(field, std::string(text), FieldProblem::FormatLetterRefused);
    if (format->width > kMaxZeroFill)
        throw FieldError(field, std::string(text), FieldProblem::TooManyZeros);
    return format->width;
}

std::size_t counterTextRoom(std::string_view zerosText) {
    constexpr std::size_t kDecimalRoom = 24;
    constexpr std::size_t kBinaryRoom = 40;
    // Only a last "b" is looked at, without parsing the text, so an unread or invalid zeros text
    // still gets a room.
    return !zerosText.empty() && zerosText.back() == 'b' ? kBinaryRoom : kDecimalRoom;
}

namespace {

// The two characters of each value from 00 to 99; value v starts at index 2v.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int decimalDigits(std::uint64_t magnitude) {
    int digits = 1;
    // Four digits a step: 123456 becomes 12 with digits 5, then 12 >= 10 adds 1, giving 6.
    while (magnitude >= 10000) {
        magnitude /= 10000;
        digits += 4;
    }
    return digits + (magnitude >= 10) + (magnitude >= 100) + (magnitude >= 1000);
}

// Hot in generation: the length is known first, so the digits go straight to their place,
// two at a time from the right.
char *writeDecimal(char *out, std::int64_t value, int zeros) {
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (value < 0)
        *out++ = '-';
    const int digits = decimalDigits(magnitude);
    // The width counts digits, not the sign: -42 with width 5 becomes "-", three zeros, then "42".
    if (zeros > digits && zeros <= kMaxZeroFill) {
        std::memset(out, '0', static_cast<std::size_t>(zeros - digits));
        out += zeros - digits;
    }
    char *const end = out + digits;
    char *p = end;
    // Example 1234: pair "34" goes to end - 2, magnitude becomes 12, and the branch below writes
    // "12" in front.
    while (magnitude >= 100) {
        const auto pair = static_cast<std::size_t>(magnitude % 100) * 2;
        magnitude /= 100;
        p -= 2;
        p[0] = kDigitPairs[pair];
        p[1] = kDigitPairs[pair + 1];
    }
    if (magnitude >= 10) {
        const auto pair = static_cast<std::size_t>(magnitude) * 2;
        p[-2] = kDigitPairs[pair];
        p[-1] = kDigitPairs[pair + 1];
    } else {
        // One digit is left, which also covers a value of 0.
        p[-1] = static_cast<char>('0' + magnitude);
    }
    return end;
}

} // namespace

char *writeCounterText(char *out, std::int64_t value, CounterFormat format) {
    if (format.notation == CounterNotation::Decimal)
        return writeDecimal(out, value, format.width);
    return writeInNotation(out, value, format);
}

void appendCounterText(std::string &out, std::int64_t value, CounterFormat format) {
    char buffer[kMaxCounterTextLength];
    out.append(buffer, writeCounterText(buffer, value, format));
}

std::string counterText(std::int64_t value, CounterFormat format) {
    std::string text;
    appendCounterText(text, value, format);
    return text;
}

} // namespace tally
