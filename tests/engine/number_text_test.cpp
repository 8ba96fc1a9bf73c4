#include "number_text.h"
#include "run_error.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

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

TEST(ZeroFill, emptyOrDigitsElseFieldError) {
    EXPECT_EQ(tally::requireZeroFill("", "zeros"), 0);
    EXPECT_EQ(tally::requireZeroFill("3", "zeros"), 3);
    EXPECT_EQ(tally::requireZeroFill("16", "zeros"), 16);
    EXPECT_GT(tally::requireZeroFill("99999999999999999999", "zeros"), tally::kMaxZeroFill);
    for (const char *bad : {"-1", "+3", " 3", "3x"}) {
        try {
            tally::requireZeroFill(bad, "zeros");
            ADD_FAILURE() << bad;
        } catch (const tally::FieldError &error) {
            EXPECT_EQ(error.field(), "zeros");
            EXPECT_EQ(error.text(), bad);
        }
    }
}

struct CounterTextCase {
    std::int64_t value;
    int zeros;
    const char *expected;
};

class CounterText : public testing::TestWithParam<CounterTextCase> {};

TEST_P(CounterText, fillsWithZerosAfterTheSign) {
    EXPECT_EQ(tally::counterText(GetParam().value, GetParam().zeros), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, CounterText,
                         testing::Values(CounterTextCase{7, 3, "007"},
                                         CounterTextCase{-5, 3, "-005"},
                                         CounterTextCase{1234, 2, "1234"},
                                         CounterTextCase{0, 0, "0"}, CounterTextCase{0, 1, "0"},
                                         CounterTextCase{7, 16, "0000000000000007"},
                                         CounterTextCase{7, 17, "7"},
                                         CounterTextCase{-2147483648LL, 12, "-002147483648"},
                                         CounterTextCase{2147483647, 1, "2147483647"}));

} // namespace
