#pragma once

#include <cstdint>
#include <optional>

namespace tally {

// How a counter value is written. The zeros field picks one with a letter after its width.
enum class CounterNotation : unsigned char {
    Decimal,
    DecimalBlank, // filled with leading blanks, as printf's %3d
    HexLower,
    HexUpper,
    Octal,
    Binary,
    LettersLower, // bijective base 26: 1 = a, 26 = z, 27 = aa
    LettersUpper,
    RomanLower, // 1 to 3999
    RomanUpper,
};

// The widest fill; a larger width fills nothing at all.
constexpr int kMaxZeroFill = 16;

// The least width and the notation a zeros field asks for.
struct CounterFormat {
    int width = 0;
    CounterNotation notation = CounterNotation::Decimal;
};

// The notation a zeros field's trailing letter names, or nothing for any other character.
std::optional<CounterNotation> notationOfLetter(char letter);

// Writes `value` in any notation but decimal. The radix notations fill with zeros after the
// sign, like decimal; blank-filled decimal, letters and Roman numerals fill with leading
// blanks to the whole width, sign included, and the last two fall back to decimal for a value they
// cannot write. A width of 0 or 1, or above kMaxZeroFill, fills nothing.
char *writeInNotation(char *out, std::int64_t value, CounterFormat format);

} // namespace tally
