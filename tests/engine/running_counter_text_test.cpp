/*
 * Tests RunningCounterText, which writes a value into a caller's buffer and keeps what it wrote
 * for the next write. Each write returns the end of the text written, and the text must equal what
 * counterText gives for that value and format. The sequences cover carries through nines, zero
 * fill that grows past its width, a change of sign, downward and zero steps, values near and past
 * the 32-bit limit, and hexadecimal.
 */
#include "running_counter_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tally::CounterFormat;
using tally::CounterNotation;

// Values from `from` in steps of `step`, each written after the one before into the same text.
struct Sequence {
    const char *name;
    std::int64_t from;
    // Added once per value; it may be negative or zero.
    std::int64_t step;
    int count;
    CounterFormat format;
};

std::ostream &operator<<(std::ostream &out, const Sequence &s) {
    return out << s.name;
}

class RunningText : public testing::TestWithParam<Sequence> {};

TEST_P(RunningText, writesWhatAFreshWriteWrites) {
    const Sequence &s = GetParam();
    tally::RunningCounterText text;
    for (int k = 0; k < s.count; ++k) {
        // k is widened to 64 bits here, so the large sequences do not overflow.
        const std::int64_t value = s.from + k * s.step;
        // The 8 spare bytes leave room past kRoom, so a write that went past it would show up as a
        // mismatch, not as an overrun.
        char out[tally::RunningCounterText::kRoom + 8];
        const char *end = text.write(out, value, s.format);
        ASSERT_EQ(std::string(static_cast<const char *>(out), end),
                  tally::counterText(value, s.format))
            << "value " << value;
    }
}

constexpr CounterFormat kPlain{};
constexpr CounterFormat kEight{8, CounterNotation::Decimal};

// For example, zeroFillGrowsPastItsWidth goes from 99999995 at width 8 to 100000000, which needs
// nine digits.
const Sequence kSequences[] = {
    {"carriesThroughNines", 0, 1, 1200, kPlain},
    {"stepsOfThreeCarry", 95, 3, 40, kPlain},
    {"zeroFillTakesTheCarry", 99999990, 1, 20, kEight},
    {"zeroFillGrowsPastItsWidth", 99999995, 1, 10, kEight},
    {"stepOfNine", 5, 9, 30, CounterFormat{2, CounterNotation::Decimal}},
    {"fromNegativeToPositive", -15, 1, 30, CounterFormat{3, CounterNotation::Decimal}},
    {"downward", 12, -1, 25, kPlain},
    {"stepPastNine", 3, 11, 20, kPlain},
    {"sameValueAgain", 7, 0, 3, CounterFormat{4, CounterNotation::Decimal}},
    {"toTheLargestValue", 2147483640, 1, 8, kPlain},
    {"longerThanAWord", 1234567890123456785, 1, 10, kPlain},
    {"hexadecimal", 250, 1, 10, CounterFormat{4, CounterNotation::HexLower}},
};

INSTANTIATE_TEST_SUITE_P(Values, RunningText, testing::ValuesIn(kSequences),
                         [](const auto &info) { return std::string(info.param.name); });

// A change of width between two values is written afresh.
TEST(RunningTextFormats, followAChangeOfWidth) {
    tally::RunningCounterText text;
    // A buffer of exactly kRoom must be enough for one value.
    char out[tally::RunningCounterText::kRoom];
    text.write(out, 41, kPlain);
    // After 41 was written plainly, 42 at width 5 must come out as "00042", written afresh and not
    // by carrying from the earlier text.
    const char *end = text.write(out, 42, CounterFormat{5, CounterNotation::Decimal});
    EXPECT_EQ(std::string(static_cast<const char *>(out), end), "00042");
}

} // namespace
