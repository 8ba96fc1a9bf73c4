/*
 * Writes a counter value into a caller's buffer in one of the notations named by a zeros field's
 * letter, returning the pointer past the last byte written, with no bounds check and no
 * terminator. Digits of every kind are built right to left in a BackwardText on the stack and then
 * copied out behind any fill. writeInNotation picks the builder and the fill style from the
 * CounterFormat, and notationOfLetter maps a field's trailing letter to a notation.
 */
#include "counter_notation.h"

#include <cstring>
#include <string_view>

namespace tally {

namespace {

constexpr char kLowerDigits[] = "0123456789abcdef";
constexpr char kUpperDigits[] = "0123456789ABCDEF";
constexpr std::int64_t kLargestRoman = 3999;

// A text spelled from its last character back, so the digits of any base come out in order.
class BackwardText {
public:
    // Each prepend moves m_begin left, so the text is built last character first; nothing checks
    // that room is left.
    void prepend(char c) { m_buffer[--m_begin] = c; }
    void prepend(std::string_view text) {
        m_begin -= text.size();
        std::memcpy(m_buffer + m_begin, text.data(), text.size());
    }
    std::string_view view() const { return {m_buffer + m_begin, sizeof m_buffer - m_begin}; }

private:
    // A sign and 64 binary digits at most.
    char m_buffer[72];
    // Starts at the end of the buffer, which makes an untouched text empty.
    std::size_t m_begin = sizeof m_buffer;
};

// Negating in unsigned arithmetic keeps the most negative int64 exact: -2^63 becomes 2^63, which
// int64 negation could not hold.
std::uint64_t magnitudeOf(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

BackwardText radixDigits(std::uint64_t magnitude, unsigned base, const char *alphabet) {
    BackwardText digits;
    // A do-while, so a magnitude of 0 still gives the single digit "0".
    do {
        digits.prepend(alphabet[magnitude % base]);
        magnitude /= base;
    } while (magnitude != 0);
    return digits;
}

// Bijective base 26: no zero digit, so z is followed by aa.
BackwardText letters(std::uint64_t value, char first) {
    BackwardText text;
    // Decrementing first makes the digits run 1 to 26 instead of 0 to 25: 27 becomes 26, writes
    // "a" and leaves 1, which becomes 0 and writes "a", giving "aa"; 26 gives "z" in one step. A
    // value of 0 gives an empty text.
    while (value != 0) {
        --value;
        text.prepend(static_cast<char>(first + value % 26));
        value /= 26;
    }
    return text;
}

struct RomanStep {
    int value;
    const char *lower;
    const char *upper;
};

constexpr RomanStep kRomanSteps[] = {
    {1000, "m", "M"}, {900, "cm", "CM"}, {500, "d", "D"},  {400, "cd", "CD"}, {100, "c", "C"},
    {90, "xc", "XC"}, {50, "l", "L"},    {40, "xl", "XL"}, {10, "x", "X"},    {9, "ix", "IX"},
    {5, "v", "V"},    {4, "iv", "IV"},   {1, "i", "I"},
};

// Subtractive form, largest numerals first; the caller keeps the value within 1 to 3999.
BackwardText roman(std::int64_t value, bool upper) {
    std::int64_t rest = value;
    char forward[24]; // 3888 is the longest: mmmdccclxxxviii
    std::size_t length = 0;
    // Greedy from the largest step: 1994 takes m, cm, xc and iv to give mcmxciv.
    for (const RomanStep &step : kRomanSteps) {
        for (; rest >= step.value; rest -= step.value) {
            const std::string_view numeral = upper ? step.upper : step.lower;
            std::memcpy(forward + length, numeral.data(), numeral.size());
            length += numeral.size();
        }
    }
    BackwardText text;
    text.prepend(std::string_view(forward, length));
    return text;
}

BackwardText signedDecimal(std::int64_t value) {
    BackwardText text = radixDigits(magnitudeOf(value), 10, kLowerDigits);
    if (value < 0)
        text.prepend('-');
    return text;
}

char *fill(char *out, char with, int width, std::size_t length) {
    // No fill when the width is out of range or the text already reaches it; width 5 over 2
    // characters writes 3 fill characters.
    if (width > kMaxZeroFill || width <= 0 || static_cast<std::size_t>(width) <= length)
        return out;
    const std::size_t count = static_cast<std::size_t>(width) - length;
    std::memset(out, with, count);
    return out + count;
}

char *copy(char *out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// As decimal does: the sign, then zeros up to the width in digits.
char *writeZeroFilled(char *out, std::int64_t value, int width, unsigned base,
                      const char *alphabet) {
    const BackwardText digits = radixDigits(magnitudeOf(value), base, alphabet);
    // The sign goes before the zeros and is not counted in the width: -7 at width 4 gives -0007.
    if (value < 0)
        *out++ = '-';
    out = fill(out, '0', width, digits.view().size());
    return copy(out, digits.view());
}

// Blanks in front, the width counting the whole text.
char *writeBlankFilled(char *out, const BackwardText &text, int width) {
    // Here the sign is part of the text, so -7 at width 4 gives two blanks, then -7.
    out = fill(out, ' ', width, text.view().size());
    return copy(out, text.view());
}

char *writeLetters(char *out, std::int64_t value, int width, char first) {
    // 0 and negative values have no letter form, so they are written in signed decimal with the
    // same blank fill.
    return writeBlankFilled(
        out, value >= 1 ? letters(magnitudeOf(value), first) : signedDecimal(value), width);
}

char *writeRoman(char *out, std::int64_t value, int width, bool upper) {
    // Outside 1 to 3999, such as 0 or 4000, the value is written in signed decimal instead of
    // Roman numerals.
    return writeBlankFilled(
        out, value >= 1 && value <= kLargestRoman ? roman(value, upper) : signedDecimal(value),
        width);
}

} // namespace

std::optional<CounterNotation> notationOfLetter(char letter) {
    // No letter selects plain Decimal; 'd' gives the blank-filled form.
    switch (letter) {
    case 'd':
        return CounterNotation::DecimalBlank;
    case 'x':
        return CounterNotation::HexLower;
    case 'X':
        return CounterNotation::HexUpper;
    case 'o':
        return CounterNotation::Octal;
    case 'b':
        return CounterNotation::Binary;
    case 'a':
        return CounterNotation::LettersLower;
    case 'A':
        return CounterNotation::LettersUpper;
    case 'r':
        return CounterNotation::RomanLower;
    case 'R':
        return CounterNotation::RomanUpper;
    default:
        return std::nullopt;
    }
}

char *writeInNotation(char *out, std::int64_t value, CounterFormat format) {
    const int width = format.width;
    switch (format.notation) {
    case CounterNotation::Decimal:
        return writeZeroFilled(out, value, width, 10, kLowerDigits);
    case CounterNotation::DecimalBlank:
        return writeBlankFilled(out, signedDecimal(value), width);
    case CounterNotation::HexLower:
        return writeZeroFilled(out, value, width, 16, kLowerDigits);
    case CounterNotation::HexUpper:
        return writeZeroFilled(out, value, width, 16, kUpperDigits);
    case CounterNotation::Octal:
        return writeZeroFilled(out, value, width, 8, kLowerDigits);
    case CounterNotation::Binary:
        return writeZeroFilled(out, value, width, 2, kLowerDigits);
    case CounterNotation::LettersLower:
        return writeLetters(out, value, width, 'a');
    case CounterNotation::LettersUpper:
        return writeLetters(out, value, width, 'A');
    case CounterNotation::RomanLower:
        return writeRoman(out, value, width, false);
    case CounterNotation::RomanUpper:
        return writeRoman(out, value, width, true);
    }
    // Reached only for a value outside the enumerators, and writes nothing.
    return out;
}

} // namespace tally
