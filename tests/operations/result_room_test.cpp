/*
 * Checks that tally::insertResultBytes, given the Insert parameters, the input's byte size and its
 * line count, predicts room for the text that runInsert actually makes from a generated input.
 * Each RoomCase supplies a counter, a line count and optional reset and restart settings. The test
 * runs Insert with them and compares the prediction with the result's size. The prediction must
 * always be at least the result's size, and must equal it only in cases marked exact.
 */
#include "insert_operation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The room a window's Insert makes for its result must hold all of it, or the result is
// copied as it grows, and should not be much more, which is memory written for nothing.
struct RoomCase {
    const char *name;
    tally::CounterFields counter;
    std::size_t lines;
    bool exact;
    // These two fields default, so most cases in roomCases list only the first four.
    bool resetAtBreak = false;
    std::string restartAt = {};
};

std::ostream &operator<<(std::ostream &out, const RoomCase &c) {
    return out << c.name;
}

// Every third line empty, every seventh a heading, so that resets and restarts happen.
std::string linesOfText(std::size_t count) {
    std::string text;
    for (std::size_t line = 0; line < count; ++line)
        text += line % 7 == 6 ? "== heading\n" : line % 3 == 2 ? "\n" : "file.jpg\n";
    return text;
}

class InsertResultRoom : public testing::TestWithParam<RoomCase> {};

TEST_P(InsertResultRoom, holdsTheResult) {
    const RoomCase &c = GetParam();
    tally::InsertParams params;
    // In the part tests, position "0" puts the number after the line's text, as "b" becomes "b1".
    params.position = "0";
    params.numberEmptyLines = true;
    params.counter = c.counter;
    params.resetAtBreak = c.resetAtBreak;
    params.restartAt = c.restartAt;
    const std::string text = linesOfText(c.lines);
    tally::NullRunControl control;
    const auto result = tally::runInsert(params, tally::LineText::fromText(text), control);
    ASSERT_TRUE(result);
    const std::size_t room = tally::insertResultBytes(params, text.size(), c.lines);
    const std::size_t made = result->lines.text().size();
    // Too little room makes the result grow by copying, so it must never be exceeded.
    EXPECT_GE(room, made);
    if (c.exact) {
        EXPECT_EQ(room, made);
    }
}

// Only cases whose numbers can repeat, invert, reset at empty lines or restart at headings are
// inexact, since there the result may come out shorter than the room.
const RoomCase roomCases[] = {
    {"every line from 1", {"1", "100000"}, 12345, true},
    {"from 0 by 7", {"0", "1000000", "7"}, 20000, true},
    {"from 95 across a band", {"95", "100000", "3"}, 5000, true},
    {"stops at To", {"1", "20"}, 5000, true},
    {"zero fill wider than the digits",
     {"1", "100000", "1", tally::CounterEndMode::NoRepeat, "4"},
     30000,
     true},
    {"repeat each 3",
     {"1", "100000", "1", tally::CounterEndMode::NoRepeat, "1", "3"},
     10001,
     false},
    {"repeat mode past To", {"1", "150", "1", tally::CounterEndMode::Repeat}, 5000, false},
    {"inversion", {"5", "120", "4", tally::CounterEndMode::Inversion}, 5000, false},
    {"reset at break", {"1", "100000"}, 5000, false, true},
    {"restart at headings", {"1", "4"}, 5000, false, false, "=="},
};

INSTANTIATE_TEST_SUITE_P(Counters, InsertResultRoom, testing::ValuesIn(roomCases),
                         [](const auto &info) {
                             // Test names may hold only letters, digits and underscores, so "stops
                             // at To" becomes "stops_at_To".
                             std::string name = info.param.name;
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
