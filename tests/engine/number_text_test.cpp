/*
 * Tests the number texts: parsing signed and plain 32-bit decimals, reading a zeros field into a
 * CounterFormat of width and notation, and writing a value in that format. parseSignedNumber
 * allows leading blanks and a sign, while parsePlainNumber allows digits only; both give nothing
 * on anything else or on overflow. requireCounterFormat and requireZeroFill throw FieldError
 * carrying the field's name and the refused text. counterTextRoom, computed from the zeros text
 * alone, must bound every counterText length for that format.
 */
#include "number_text.h"
#include "run_error.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// An empty optional means that parser refuses the text.
struct ParseCase {
    const char *text;
    std::optional<std::int32_t> signedValue;
    std::optional<std::int32_t> plainValue;
};

class NumberParsing : public testing::TestWithParam<ParseCase> {};

TEST_P(NumberParsing, acceptsOnlyDecimalThirtyTwoBitNumbers) {
    EXPECT_EQ(tally::parseSignedNumber(GetParam().text), GetParam().signedValue);
    EXPECT_EQ(tally::parsePlainNumber(GetParam().text), GetParam().plainValue);
}

// "   12" passes only the signed parser while "12 " passes neither, so only leading blanks are
// skipped; -2147483648 fits the signed parser but 2147483648 fits neither.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberParsing,
    testing::Values(ParseCase{"42", 42, 42}, ParseCase{"0", 0, 0}, ParseCase{"007", 7, 7},
                    ParseCase{"-5", -5, {}}, ParseCase{"+5", 5, {}}, ParseCase{"   12", 12, {}},
                    ParseCase{"12 ", {}, {}}, ParseCase{"", {}, {}}, ParseCase{"-", {}, {}},
                    ParseCase{"+-1", {}, {}}, ParseCase{"- 1", {}, {}}, ParseCase{"0x10", {}, {}},
                    ParseCase{"$10", {}, {}}, ParseCase{"1e3", {}, {}},
                    ParseCase{"2147483647", 2147483647, 2147483647},
                    ParseCase{"2147483648", {}, {}}, ParseCase{"-2147483648", -2147483647 - 1, {}},
                    ParseCase{"-2147483649", {}, {}}, ParseCase{"99999999999999999999", {}, {}}));

using tally::CounterFormat;
using tally::CounterNotation;

// Short names for the notations used in the case tables below.
constexpr auto kDecimal = CounterNotation::Decimal;
constexpr auto kBlank = CounterNotation::DecimalBlank;
constexpr auto kHex = CounterNotation::HexLower;
constexpr auto kHexUpper = CounterNotation::HexUpper;
constexpr auto kOctal = CounterNotation::Octal;
constexpr auto kBinary = CounterNotation::Binary;
constexpr auto kLetters = CounterNotation::LettersLower;
constexpr auto kLettersUpper = CounterNotation::LettersUpper;
constexpr auto kRoman = CounterNotation::RomanLower;
constexpr auto kRomanUpper = CounterNotation::RomanUpper;

struct ZerosCase {
    const char *text;
    std::optional<CounterFormat> format; // nothing: a field error
};

class ZerosText : public testing::TestWithParam<ZerosCase> {};

// FieldId::Zeros is what makes the error report the field as "zeros".
TEST_P(ZerosText, isDigitsAndAtMostOneTrailingLetter) {
    const ZerosCase &c = GetParam();
    try {
        const CounterFormat format = tally::requireCounterFormat(c.text, tally::FieldId::Zeros);
        // Fails when a text expected to be refused was accepted.
        ASSERT_TRUE(c.format) << "accepted " << c.text;
        EXPECT_EQ(format.width, c.format->width);
        EXPECT_EQ(format.notation, c.format->notation);
    } catch (const tally::FieldError &error) {
        // Fails when an accepted text was refused, printing the error message.
        EXPECT_FALSE(c.format) << error.what();
        EXPECT_EQ(error.field(), "zeros");
        EXPECT_EQ(error.text(), c.text);
    }
}

// The width runs 0 to 16, so "17" and "160" are refused; one trailing letter picks the notation,
// where d gives blank fill but D and B are not letters it takes, and a non-ASCII look-alike of o
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ZerosText,
    testing::Values(
        ZerosCase{"", CounterFormat{0, kDecimal}}, ZerosCase{"3", CounterFormat{3, kDecimal}},
        ZerosCase{"16", CounterFormat{16, kDecimal}}, ZerosCase{"160", {}}, ZerosCase{"17", {}},
        ZerosCase{"99999999999999999999", {}}, ZerosCase{"x", CounterFormat{0, kHex}},
        ZerosCase{"4x", CounterFormat{4, kHex}}, ZerosCase{"4X", CounterFormat{4, kHexUpper}},
        ZerosCase{"o", CounterFormat{0, kOctal}}, ZerosCase{"8b", CounterFormat{8, kBinary}},
        ZerosCase{"2a", CounterFormat{2, kLetters}},
        ZerosCase{"A", CounterFormat{0, kLettersUpper}}, ZerosCase{"r", CounterFormat{0, kRoman}},
        ZerosCase{"016R", CounterFormat{16, kRomanUpper}},
        ZerosCase{"3d", CounterFormat{3, kBlank}}, ZerosCase{"d", CounterFormat{0, kBlank}},
        ZerosCase{"3D", {}}, ZerosCase{"99999999999999999999b", {}}, ZerosCase{"-1", {}},
        ZerosCase{"+3", {}}, ZerosCase{" 3", {}}, ZerosCase{"3 ", {}}, ZerosCase{"3y", {}},
        ZerosCase{"x4", {}}, ZerosCase{"4xx", {}}, ZerosCase{"xX", {}}, ZerosCase{"3 x", {}},
        ZerosCase{"-x", {}}, ZerosCase{"B", {}}, ZerosCase{"3о", {}}));

// A zeros field whose numbers are searched for takes digits only.
TEST(DecimalZeros, refusesEveryLetter) {
    // requireZeroFill gives only the width: 0 for an empty text.
    EXPECT_EQ(tally::requireZeroFill("", tally::FieldId::FindZeros), 0);
    EXPECT_EQ(tally::requireZeroFill("3", tally::FieldId::FindZeros), 3);
    // Each bad text is refused for a letter, a sign or a width over 16, and the error names "find
    // zeros".
    for (const char *bad : {"4x", "r", "3d", "3y", "-1", "17"}) {
        try {
            tally::requireZeroFill(bad, tally::FieldId::FindZeros);
            ADD_FAILURE() << bad;
        } catch (const tally::FieldError &error) {
            EXPECT_EQ(error.field(), "find zeros");
            EXPECT_EQ(error.text(), bad);
        }
    }
}

struct CounterTextCase {
    std::int64_t value;
    CounterFormat format;
    const char *expected;
};

// The notation is printed as its number.
std::ostream &operator<<(std::ostream &out, const CounterTextCase &c) {
    return out << c.value << " width " << c.format.width << " notation " << int(c.format.notation);
}

class CounterText : public testing::TestWithParam<CounterTextCase> {};

TEST_P(CounterText, writesTheValueInItsFormat) {
    EXPECT_EQ(tally::counterText(GetParam().value, GetParam().format), GetParam().expected);
}

// Written as a 64-bit literal so the negation stays in range.
constexpr std::int64_t kMin32 = -2147483648LL;
constexpr std::int64_t kMax32 = 2147483647;

// Zeros go after the sign and the width counts digits only: -5 at width 3 gives "-005". Width 17
// is past the limit and gives no fill, while 16 still fills.
INSTANTIATE_TEST_SUITE_P(
    Decimal, CounterText,
    testing::Values(CounterTextCase{7, {3}, "007"}, CounterTextCase{-5, {3}, "-005"},
                    CounterTextCase{1234, {2}, "1234"}, CounterTextCase{0, {0}, "0"},
                    CounterTextCase{0, {1}, "0"}, CounterTextCase{7, {16}, "0000000000000007"},
                    CounterTextCase{7, {17}, "7"}, CounterTextCase{kMin32, {12}, "-002147483648"},
                    CounterTextCase{kMax32, {1}, "2147483647"}));

// The radix notations fill with zeros after the sign, the width counting digits only.
INSTANTIATE_TEST_SUITE_P(
    Radix, CounterText,
    testing::Values(
        CounterTextCase{255, {0, kHex}, "ff"}, CounterTextCase{255, {0, kHexUpper}, "FF"},
        CounterTextCase{0, {0, kHex}, "0"}, CounterTextCase{-10, {0, kHex}, "-a"},
        CounterTextCase{-10, {0, kHexUpper}, "-A"}, CounterTextCase{254, {4, kHex}, "00fe"},
        CounterTextCase{-10, {4, kHex}, "-000a"}, CounterTextCase{255, {17, kHex}, "ff"},
        CounterTextCase{kMax32, {0, kHex}, "7fffffff"},
        CounterTextCase{kMin32, {0, kHexUpper}, "-80000000"},
        CounterTextCase{255, {0, kOctal}, "377"}, CounterTextCase{0, {0, kOctal}, "0"},
        CounterTextCase{-10, {0, kOctal}, "-12"}, CounterTextCase{8, {3, kOctal}, "010"},
        CounterTextCase{kMin32, {0, kOctal}, "-20000000000"},
        CounterTextCase{255, {0, kBinary}, "11111111"}, CounterTextCase{0, {0, kBinary}, "0"},
        CounterTextCase{-10, {0, kBinary}, "-1010"},
        CounterTextCase{5, {16, kBinary}, "0000000000000101"},
        CounterTextCase{kMax32, {0, kBinary}, "1111111111111111111111111111111"},
        CounterTextCase{kMin32, {4, kBinary}, "-10000000000000000000000000000000"}));

// As printf's %3d: blanks in front, the width counting the sign.
INSTANTIATE_TEST_SUITE_P(BlankFilled, CounterText,
                         testing::Values(CounterTextCase{8, {3, kBlank}, "  8"},
                                         CounterTextCase{10, {3, kBlank}, " 10"},
                                         CounterTextCase{1234, {3, kBlank}, "1234"},
                                         CounterTextCase{-5, {3, kBlank}, " -5"},
                                         CounterTextCase{-50, {3, kBlank}, "-50"},
                                         CounterTextCase{7, {0, kBlank}, "7"},
                                         CounterTextCase{7, {1, kBlank}, "7"},
                                         CounterTextCase{7, {16, kBlank}, "               7"},
                                         CounterTextCase{7, {17, kBlank}, "7"},
                                         CounterTextCase{kMin32, {12, kBlank}, " -2147483648"}));

// Letters and Roman numerals fill with blanks to the whole width; a value they cannot write
// is written in decimal, never dropped.
INSTANTIATE_TEST_SUITE_P(
    LettersAndRoman, CounterText,
    testing::Values(
        CounterTextCase{1, {0, kLetters}, "a"}, CounterTextCase{26, {0, kLetters}, "z"},
        CounterTextCase{27, {0, kLetters}, "aa"}, CounterTextCase{702, {0, kLetters}, "zz"},
        CounterTextCase{703, {0, kLetters}, "aaa"}, CounterTextCase{255, {0, kLetters}, "iu"},
        CounterTextCase{255, {0, kLettersUpper}, "IU"},
        CounterTextCase{kMax32, {0, kLetters}, "fxshrxw"}, CounterTextCase{0, {0, kLetters}, "0"},
        CounterTextCase{-10, {0, kLetters}, "-10"}, CounterTextCase{3, {4, kLetters}, "   c"},
        CounterTextCase{0, {3, kLetters}, "  0"}, CounterTextCase{-10, {4, kLettersUpper}, " -10"},
        CounterTextCase{27, {17, kLetters}, "aa"},
        CounterTextCase{kMin32, {0, kLetters}, "-2147483648"}, CounterTextCase{1, {0, kRoman}, "i"},
        CounterTextCase{4, {0, kRoman}, "iv"}, CounterTextCase{1994, {0, kRoman}, "mcmxciv"},
        CounterTextCase{255, {0, kRoman}, "cclv"}, CounterTextCase{255, {0, kRomanUpper}, "CCLV"},
        CounterTextCase{3888, {0, kRomanUpper}, "MMMDCCCLXXXVIII"},
        CounterTextCase{3999, {0, kRoman}, "mmmcmxcix"}, CounterTextCase{4000, {0, kRoman}, "4000"},
        CounterTextCase{0, {0, kRoman}, "0"}, CounterTextCase{-10, {0, kRomanUpper}, "-10"},
        CounterTextCase{4, {5, kRomanUpper}, "   IV"}, CounterTextCase{4000, {6, kRoman}, "  4000"},
        CounterTextCase{kMax32, {0, kRoman}, "2147483647"}));

// Generation places counter texts in a line sized from the zeros texts up front.
TEST(CounterTextRoom, holdsEveryThirtyTwoBitValue) {
    // Each notation at its widest width 16, plus texts with no width, so the room is checked for
    // every kind of text.
    for (const char *zeros :
         {"", "16", "16d", "16x", "16X", "16o", "16b", "b", "16a", "16A", "16r", "R"}) {
        const CounterFormat format = tally::requireCounterFormat(zeros, tally::FieldId::Zeros);
        // The 32-bit extremes, 3888 for the longest Roman numeral below 4000, and 4000, which
        // falls back to decimal.
        for (std::int64_t value : {kMin32, kMin32 + 1, std::int64_t{-1}, std::int64_t{0},
                                   std::int64_t{3888}, std::int64_t{4000}, kMax32}) {
            // counterTextRoom is the bound the line size is taken from, so any longer text would
            // overrun it.
            EXPECT_LE(tally::counterText(value, format).size(), tally::counterTextRoom(zeros))
                << zeros << " " << value;
        }
    }
}

} // namespace
