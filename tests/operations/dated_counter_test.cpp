/*
 * Tests counters whose From is a date or a time. Parameterized insert cases put a formatted date
 * or time in front of each line. A replace test feeds the same counter to found text, counting
 * across lines. A date that does not exist is refused, and the error names its field.
 */
#include "insert_operation.h"
#include "replace_operation.h"
#include "run_error.h"

#include <gtest/gtest.h>

namespace {

// `counter` is brace-filled in order: from, to, step, then optionally the end mode, a format, and
// a sixth value that makes each date repeat, as repeatEach shows.
struct DatedCase {
    const char *name;
    tally::CounterFields counter;
    const char *input;
    const char *expected;
};

// Lets gtest print the case by its name.
std::ostream &operator<<(std::ostream &out, const DatedCase &c) {
    return out << c.name;
}

class DatedInsert : public testing::TestWithParam<DatedCase> {};

// A From written as a date or a time puts a date or a time in front of every line.
TEST_P(DatedInsert, writesDatesInFrontOfTheLines) {
    const DatedCase &c = GetParam();
    tally::InsertParams params;
    params.counter = c.counter;
    params.addEnabled = true;
    // The `<s>` tag takes the counter's value, so each line is prefixed with the value and a
    // space.
    params.addText = "<s> ";
    tally::NullRunControl control;
    const auto result = tally::runInsert(params, tally::LineText::fromText(c.input), control);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->lines.text(), c.expected);
    EXPECT_TRUE(tally::insertFieldsValid(params));
}

using tally::CounterEndMode;

// monthEnds shows that a one-month step from Jan 31 gives Feb 28, then goes back to the 31st in
// March. stopsAtTheEnd leaves lines after To unchanged. "1wd" steps from Friday to Monday. With
// 45min steps, 23:30 wraps past midnight to 00:15, then 01:00.
const DatedCase kCases[] = {
    {"daysInIsoForm",
     {"2026-12-30", "2027-01-05", "1d"},
     "a\nb\nc\n",
     "2026-12-30 a\n2026-12-31 b\n2027-01-01 c\n"},
    {"monthEnds",
     {"2026-01-31", "2026-12-31", "1m"},
     "a\nb\nc\n",
     "2026-01-31 a\n2026-02-28 b\n2026-03-31 c\n"},
    {"formatInZeros",
     {"2026-03-06", "2026-03-31", "1wd", CounterEndMode::NoRepeat, "ddd dd.MM"},
     "a\nb\n",
     "Fri 06.03 a\nMon 09.03 b\n"},
    {"russianNames",
     {"2026-05-01", "2026-05-31", "1d", CounterEndMode::NoRepeat, "ru:d MMMM"},
     "a\nb\n",
     "1 мая a\n2 мая b\n"},
    {"stopsAtTheEnd",
     {"2026-01-01", "2026-01-02", "1d"},
     "a\nb\nc\n",
     "2026-01-01 a\n2026-01-02 b\nc\n"},
    {"repeats",
     {"2026-01-01", "2026-01-02", "1d", CounterEndMode::Repeat, "d"},
     "a\nb\nc\n",
     "1 a\n2 b\n1 c\n"},
    {"repeatEach",
     {"2026-01-01", "2026-01-02", "1d", CounterEndMode::Repeat, "d", "2"},
     "a\nb\nc\n",
     "1 a\n1 b\n2 c\n"},
    {"timesOverMidnight", {"23:30", "01:00", "45min"}, "a\nb\nc\n", "23:30 a\n00:15 b\n01:00 c\n"},
};
INSTANTIATE_TEST_SUITE_P(Counters, DatedInsert, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Replace takes the same counter: each found text becomes the next date.
TEST(DatedReplace, replacesFoundTextWithDates) {
    tally::ReplaceParams params;
    params.searchText = "DATE";
    params.counter = {"2026-02-27", "2026-03-02", "1d", CounterEndMode::NoRepeat, "d.M"};
    // InRow numbering carries the counter across lines: 27.2 and 28.2 on the first line, then 1.3,
    // since February 2026 has 28 days.
    params.numbering = tally::NumberingMode::InRow;
    tally::NullRunControl control;
    const auto result =
        tally::runReplace(params, tally::LineText::fromText("DATE DATE\nDATE\n"), control);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->lines.text(), "27.2 28.2\n1.3\n");
    EXPECT_TRUE(tally::replaceFieldsValid(params));
}

TEST(DatedInsert, badDateNamesItsField) {
    tally::InsertParams params;
    // February 30 does not exist, so the fields are refused in advance. The run throws a
    // FieldError naming "to" with BadValue; FAIL() is reached only if nothing is thrown.
    params.counter = {"2026-01-31", "2026-02-30", "1d"};
    tally::NullRunControl control;
    EXPECT_FALSE(tally::insertFieldsValid(params));
    try {
        tally::runInsert(params, tally::LineText::fromText("a\n"), control);
        FAIL();
    } catch (const tally::FieldError &error) {
        EXPECT_EQ(error.field(), "to");
        EXPECT_EQ(error.problemKind(), tally::FieldProblem::BadValue);
    }
}

} // namespace
