/*
 * Exercises the pattern choice of Replace, Insert and Update. Table-driven cases run an operation
 * over input text and compare its lines and count. kReplaceCases covers groups, numbering modes,
 * skip, position, empty matches and anchors, kAfterTextCases covers after-text patterns, and
 * kPlainCases shows that with the choice off the same characters are literal. replaceWith and
 * insertAfter switch the choice on before applying a change lambda, so a case can override any
 * field. The refusal tests check that a rejected pattern raises FieldError of kind BadPattern with
 * a reason and a code-point range, and the last tests tie the pre-run checks and the reason list
 * to the same rules.
 */
#include "insert_operation.h"
#include "replace_operation.h"
#include "run_error.h"
#include "text_pattern.h"
#include "update_operation.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

using tally::InsertParams;
using tally::LineText;
using tally::NumberingMode;
using tally::ReplaceParams;
using tally::UpdateParams;
using namespace std::string_literals;

// One run over `input`: the lines it gives and its count.
struct PatternCase {
    // Used both in failure output and as the gtest parameter name.
    const char *name;
    // Builds the params and runs one operation on the parsed input.
    std::function<std::optional<tally::OperationResult>(const LineText &)> run;
    const char *input;
    const char *expected;
    // The run's reported count, compared with the number of numbers written.
    std::int64_t count;
};

// Prints a case by name for gtest.
std::ostream &operator<<(std::ostream &out, const PatternCase &c) {
    return out << c.name;
}

// Shared by every run built in this file.
tally::NullRunControl control;

// Captures the search literal as a pointer to static text. The change runs after regex is set, so
// it may also turn the choice off or change the search text.
template <typename Change> auto replaceWith(const char *search, Change change) {
    return [search, change](const LineText &input) {
        ReplaceParams params;
        params.searchText = search;
        params.regex = true;
        // Applied last, so the case's own settings win over the defaults above.
        change(params);
        return tally::runReplace(params, input, control);
    };
}

// Numbering defaults to Once. In the table, Once numbers only the first match on each line:
// "a12b34" becomes "a1b34".
auto replaceWith(const char *search, NumberingMode numbering = NumberingMode::Once) {
    return replaceWith(search, [numbering](ReplaceParams &p) { p.numbering = numbering; });
}

// The pattern goes into after text, and each number is inserted right behind its match.
template <typename Change> auto insertAfter(const char *after, Change change) {
    return [after, change](const LineText &input) {
        InsertParams params;
        params.afterText = after;
        params.regex = true;
        change(params);
        return tally::runInsert(params, input, control);
    };
}

// An empty change, so only the after text and the choice differ from defaults.
auto insertAfter(const char *after) {
    return insertAfter(after, [](InsertParams &) {});
}

class PatternRuns : public testing::TestWithParam<PatternCase> {};

TEST_P(PatternRuns, giveTheLinesAndCount) {
    const PatternCase &c = GetParam();
    // The input is split by LineText::fromText, and the result's lines are joined back by text()
    // for the comparison.
    const auto result = c.run(LineText::fromText(c.input));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->lines.text(), c.expected);
    // The count is checked as well: lines without a match add nothing, as in wholeOnce, where "c"
    // leaves the counter at 1 and "d5" gets 2.
    EXPECT_EQ(result->count, c.count);
}

// InColumn gives every match on a line the same number and advances once per line. "a12b34\nc5"
// becomes "a1b1\nc2", with a count of 3, one for each match.
constexpr auto Column = NumberingMode::InColumn;
// InRow gives each match its own number and carries on across lines. "1-22-333\n4" becomes
// "1-2-3\n4" with a count of 4.
constexpr auto Row = NumberingMode::InRow;

// clang-format off
const PatternCase kReplaceCases[] = {
    // The number replaces the first group; the rest of the match stays.
    {"groupOnce", replaceWith("Chapter (\\d+)"), "Chapter 7 of 9\nChapter 12\n", "Chapter 1 of 9\nChapter 2\n", 2},
    {"groupInRowResumesBehindWholeMatch", replaceWith("(\\d+)x", Row), "5x6x7\n", "1x2x7\n", 2},
    {"groupInColumn", replaceWith("n=(\\d+)", Column), "n=4 n=5\nn=6\n", "n=1 n=1\nn=2\n", 3},
    {"groupNotTakingPartReplacesWholeMatch", replaceWith("a(\\d)?"), "ab\n", "1b\n", 1},
    {"groupInFrame", replaceWith("id=(\\d+)", [](ReplaceParams &p) { p.addEnabled = true, p.addText = "[<s>]"s; }),
     "id=42;\n", "id=[1];\n", 1},
    // Without a group the whole match goes.
    {"wholeOnce", replaceWith("\\d+"), "a12b34\nc\nd5\n", "a1b34\nc\nd2\n", 2},
    {"wholeInColumn", replaceWith("\\d+", Column), "a12b34\nc5\n", "a1b1\nc2\n", 3},
    {"wholeInRow", replaceWith("\\d+", Row), "1-22-333\n4\n", "1-2-3\n4\n", 4},
    {"inRowNoRepeatEndStopsTheLine", replaceWith("\\d", [](ReplaceParams &p) { p.numbering = Row, p.counter.to = "2"s; }),
     "7 7 7\n7\n", "1 2 7\n7\n", 2},
    // Skip count: matches follow each other, a run of digits is one match.
    {"skipCountsMatchesNotSuffixes", replaceWith("\\d+", [](ReplaceParams &p) { p.skip = "1"s; }), "a12b34c56\n", "a12b1c56\n", 1},
    {"skipPastLastLeavesLine", replaceWith("\\d+", [](ReplaceParams &p) { p.skip = "3"s; }), "a12b34c56\n", "a12b34c56\n", 0},
    {"positionCountsCharacters", replaceWith("\\d", [](ReplaceParams &p) { p.position = "3"s; }), "жж7ж2\n", "жж1ж2\n", 1},
    {"afterPatternPlaceIsBehindMatch", replaceWith("\\d+", [](ReplaceParams &p) { p.afterText = "i[a-z]="s; }),
     "x=5 id=42;\n", "x=5 id=1;\n", 1},
    {"afterPatternMissingLeavesLineAndCounter", replaceWith("\\d", [](ReplaceParams &p) { p.afterText = "#"s; }),
     "a1\n#2\n", "a1\n#1\n", 1},
    // A pattern's plain beginning is looked for first; a place where the rest fails is passed.
    {"prefixWhereTheRestFails", replaceWith("Folder\\d", Row), "Folderx Folder5 Folder\n", "Folderx 1 Folder\n", 1},
    {"prefixLessRepeatedCharacter", replaceWith("ab?c", Row), "ac abc abbc\n", "1 2 abbc\n", 2},
    {"prefixLessRepeatedCyrillic", replaceWith("жя?", Row), "жжя\n", "12\n", 2},
    {"prefixWithCount", replaceWith("xab{2}", Row), "xab xabb\n", "xab 1\n", 1},
    {"noPrefixWithAlternative", replaceWith("ab|c", Row), "c ab\n", "1 2\n", 2},
    // A leading class's bytes are looked for first; a place where the rest fails is passed, and a
    // class that may match nothing, or a class in an alternative, narrows nothing.
    {"leadingClassWhereTheRestFails", replaceWith("[0-9]+x", Row), "1 22y 3x 4x\n", "1 22y 1 2\n", 2},
    {"leadingNegatedClassTakesCyrillic", replaceWith("[^a-c ]+", Row), "ab жd c\n", "ab 1 c\n", 1},
    {"leadingEscapedClassAfterBoundary", replaceWith("\\b\\w{2}", Row), "a bc_d ef\n", "a 1_d 2\n", 2},
    {"leadingClassWithEscapes", replaceWith("[\\]\\-]+", Row), "a]-b-\n", "a1b2\n", 2},
    {"leadingOptionalClass", replaceWith("[0-9]?x", Row), "ax 1x\n", "a1 2\n", 2},
    {"leadingClassCountOfZero", replaceWith("[0-9]{0,2}x", Row), "ax 12x\n", "a1 2\n", 2},
    {"leadingClassInAlternative", replaceWith("[0-9]+|y", Row), "y 5\n", "1 2\n", 2},
    // Empty matches never loop: the search moves on one character.
    {"emptyMatchEveryGap", replaceWith("x*", Row), "ab\n", "1a2b3\n", 3},
    {"emptyAndLongMatches", replaceWith("a*", Row), "baab\n", "1b23b4\n", 4},
    {"emptyPatternMatchesNothing", replaceWith("", Row), "ab\n", "ab\n", 0},
    {"escapedBackslashBeforeCIsNoByteMatch", replaceWith("\\\\C", Row), "x\\C\n", "x1\n", 1},
    {"emptyMatchCyrillic", replaceWith("q?", Row), "жя\n", "1ж2я3\n", 3},
    // Anchors see the whole line, also from a later position.
    {"caretAtLineStart", replaceWith("^\\d+", Column), "12 34\n", "1 34\n", 1},
    {"dollarAtLineEnd", replaceWith("\\d+$", Column), "12 34\n", "12 1\n", 1},
    {"caretNotAtPosition", replaceWith("^\\d", [](ReplaceParams &p) { p.position = "2"s; }), "12\n", "12\n", 0},
    {"wordBoundaryBehindPosition", replaceWith("\\b\\d", [](ReplaceParams &p) { p.position = "2"s, p.numbering = Row; }), "12 34\n", "12 14\n", 1},
    // Characters are code points; CR of a CR LF break is no part of the line.
    {"dotIsOneCyrillicCharacter", replaceWith("ж.", Row), "жажб\n", "12\n", 2},
    {"cyrillicGroup", replaceWith("Глава (\\d+)"), "Глава 5, глава 6\n", "Глава 1, глава 6\n", 1},
    {"dollarBeforeCarriageReturn", replaceWith("\\d+$", [](ReplaceParams &p) { p.counter.from = "5"s; }),
     "a1\r\nb2\r\n", "a5\r\nb6\r\n", 2},
};

// A skip past the last match still inserts behind the last one: "a1b2c3" becomes "a1b2c31". A line
// without a match gets nothing and leaves the counter, so "x9" still gets 1.
const PatternCase kAfterTextCases[] = {
    {"insertBehindMatch", insertAfter("[0-9]+-"), "x12-y\n", "x12-1y\n", 1},
    {"insertSkip", insertAfter("\\d", [](InsertParams &p) { p.skip = "1"s; }), "a1b2c3\n", "a1b21c3\n", 1},
    {"insertSkipPastLastUsesLast", insertAfter("\\d", [](InsertParams &p) { p.skip = "5"s; }), "a1b2c3\n", "a1b2c31\n", 1},
    {"insertMissingLeavesCounter", insertAfter("\\d"), "ab\nx9\n", "ab\nx91\n", 1},
    {"insertAtLineStart", insertAfter("^"), "ab\n", "1ab\n", 1},
    {"insertAtLineEnd", insertAfter("$"), "ab\r\n", "ab1\r\n", 1},
    {"insertCyrillic", insertAfter("я+"), "жяяж\n", "жяя1ж\n", 1},
    {"updateBehindMatch",
     [](const LineText &input) {
         UpdateParams params;
         params.afterText = "i[a-z]=";
         params.regex = true;
         // The counter runs from 10 toward 20, so id=1 becomes id=10 and id=2 becomes id=11.
         params.replace = {"10", "20"};
         return tally::runUpdate(params, input, control);
     },
     "1 id=1\n2 id=2\n", "1 id=10\n2 id=11\n", 2},
    {"updateMarkerIsPatternText",
     [](const LineText &input) {
         UpdateParams params;
         // With the choice on, <c!> is matched as literal pattern text instead of marking the
         // number's place. The 1 behind "(<c!>)" becomes 20, and "(1)" is left alone.
         params.afterText = "\\(<c!>\\)";
         params.regex = true;
         return tally::runUpdate(params, input, control);
     },
     "(<c!>)1\n(1)\n", "(<c!>)20\n(1)\n", 1},
};

// With the choice off every character is itself: the same runs as before patterns existed.
const PatternCase kPlainCases[] = {
    {"dot", [](const LineText &in) { ReplaceParams p; p.searchText = "."; p.numbering = Row; return tally::runReplace(p, in, control); },
     "a.b.c\nabc\n", "a1b2c\nabc\n", 2},
    {"star", [](const LineText &in) { ReplaceParams p; p.searchText = "*"; return tally::runReplace(p, in, control); },
     "2*3\n23\n", "213\n23\n", 1},
    {"paren", [](const LineText &in) { ReplaceParams p; p.searchText = "("; return tally::runReplace(p, in, control); },
     "f(x)\n", "f1x)\n", 1},
    {"groupIsText", [](const LineText &in) { ReplaceParams p; p.searchText = "(\\d+)"; return tally::runReplace(p, in, control); },
     "5 (\\d+) 6\n", "5 1 6\n", 1},
    {"overlappingSkip", [](const LineText &in) { ReplaceParams p; p.searchText = "aa"; p.skip = "1"; return tally::runReplace(p, in, control); },
     "aaa\n", "a1\n", 1},
    {"afterDotIsText", [](const LineText &in) { InsertParams p; p.afterText = "."; return tally::runInsert(p, in, control); },
     "ab.c\n", "ab.1c\n", 1},
    {"markerAroundDot", [](const LineText &in) { ReplaceParams p; p.searchText = "1"; p.afterText = ".<c!>*"; p.counter.from = "7"; return tally::runReplace(p, in, control); },
     "a1* .1*\n", "a1* .7*\n", 1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Replace, PatternRuns, testing::ValuesIn(kReplaceCases),
                         [](const auto &info) { return std::string(info.param.name); });
// The three tables share the PatternRuns test under separate prefixes, so a name needs to be
// unique only within its table.
INSTANTIATE_TEST_SUITE_P(AfterText, PatternRuns, testing::ValuesIn(kAfterTextCases),
                         [](const auto &info) { return std::string(info.param.name); });
// kPlainCases leave the choice off: ".", "*" and "(" match themselves, and the overlapping skip
// over "aaa" shows that plain search steps one character after a match.
INSTANTIATE_TEST_SUITE_P(Plain, PatternRuns, testing::ValuesIn(kPlainCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A pattern the engine refuses is a bad field: its name, the reason in plain words, and the
// characters of the field concerned (code points from 0).
struct RefusedCase {
    // Used as the gtest parameter name.
    const char *name;
    // Runs the refused pattern and is expected to throw.
    std::function<void()> run;
    // The field name the error must report.
    const char *field;
    // The refusal text, compared exactly.
    const char *reason;
    // begin and end are code-point offsets into the field, with end exclusive. In "жж(я" the
    // unclosed ( spans 2 to 3.
    std::size_t begin;
    std::size_t end;
};

// Prints the case by name for gtest.
std::ostream &operator<<(std::ostream &out, const RefusedCase &c) {
    return out << c.name;
}

// In tooLong, 4095 ASCII bytes plus two two-byte characters make 4099 bytes. The place reported is
// code points 4095 to 4097, the two characters.
class RefusedPatterns : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPatterns, areBadFieldsWithReasonAndPlace) {
    const RefusedCase &c = GetParam();
    try {
        // Any normal return is a failure. Only FieldError is caught below, so an exception of
        // another type fails through gtest.
        c.run();
        FAIL() << "the pattern was taken";
    } catch (const tally::FieldError &error) {
        EXPECT_EQ(error.field(), c.field);
        EXPECT_EQ(error.problemKind(), tally::FieldProblem::BadPattern);
        EXPECT_EQ(error.reason(), c.reason) << error.what();
        // ASSERT, so a missing place stops the test before it is dereferenced.
        ASSERT_TRUE(error.place());
        EXPECT_EQ(error.place()->begin, c.begin);
        EXPECT_EQ(error.place()->end, c.end);
    }
}

// The pattern is captured by value. Replace runs with the choice on over a single line "a", and
// its result is discarded because only the throw matters.
std::function<void()> searching(std::string pattern) {
    return [pattern] {
        ReplaceParams params;
        params.searchText = pattern;
        params.regex = true;
        tally::runReplace(params, LineText::fromText("a\n"), control);
    };
}

// clang-format off
const RefusedCase kRefusedCases[] = {
    {"missingParen", searching("a(b"), "search text", "missing )", 1, 2},
    {"missingParenInnermost", searching("(a(b)"), "search text", "missing )", 0, 1},
    {"missingParenCyrillic", searching("жж(я"), "search text", "missing )", 2, 3},
    {"parenInClassIsNoGroup", searching("[(]a)"), "search text", "a ) that closes no (", 4, 5},
    {"unexpectedParen", searching("a)b"), "search text", "a ) that closes no (", 1, 2},
    {"backreference", searching("(a)\\1"), "search text", "backreferences such as \\1 are not supported", 3, 5},
    {"lookAhead", searching("x(?=y)"), "search text", "look-ahead (?= and (?! is not supported", 1, 4},
    {"negativeLookBehind", searching("(?<!x)y"), "search text", "look-behind (?<= and (?<! is not supported", 0, 3},
    {"namedGroupSpelling", searching("(?<n>a)"), "search text", "a named group is written (?P<name>...)", 0, 3},
    {"unknownEscape", searching("a\\q"), "search text", "unknown escape sequence", 1, 3},
    {"backwardsRange", searching("[z-a]"), "search text", "a character range runs backwards", 1, 4},
    {"missingBracket", searching("x[abc"), "search text", "missing ]", 1, 5},
    {"loneBackslash", searching("ab\\"), "search text", "ends with a lone \\", 2, 3},
    {"nothingToRepeat", searching("*a"), "search text", "nothing to repeat before the repetition", 0, 1},
    {"repeatTooLarge", searching("x{2000}"), "search text", "a repetition count above 1000 or out of order", 1, 7},
    {"twoRepetitions", searching("a**"), "search text", "two repetitions in a row", 1, 3},
    {"anyByte", searching("ж\\C+"), "search text", "\\C (any one byte) is not supported: it can split a character", 1, 3},
    {"anyByteInAClass", searching("[\\C]"), "search text", "\\C (any one byte) is not supported: it can split a character", 1, 3},
    {"tooLong", searching(std::string(4095, 'a') + "жж"), "search text", "longer than 4096 bytes, the most a pattern may have", 4095, 4097},
    {"replaceAfterText", [] { ReplaceParams p; p.searchText = "1"; p.afterText = "("; p.regex = true; tally::runReplace(p, LineText(), control); },
     "after text", "missing )", 0, 1},
    {"insertAfterText", [] { InsertParams p; p.afterText = "a["; p.regex = true; tally::runInsert(p, LineText(), control); },
     "after text", "missing ]", 1, 2},
    {"updateAfterText", [] { UpdateParams p; p.afterText = "\\2"; p.regex = true; tally::runUpdate(p, LineText(), control); },
     "after text", "backreferences such as \\1 are not supported", 0, 2},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Operations, RefusedPatterns, testing::ValuesIn(kRefusedCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RefusedPatternMessage, namesFieldReasonAndPlace) {
    try {
        // The unclosed ( is code point 6 of "Глава (\d+" counting from 0. The message counts from
        // 1 and says character 7.
        searching("Глава (\\d+")();
        FAIL();
    } catch (const tally::FieldError &error) {
        EXPECT_STREQ(error.what(),
                     "search text: \"Глава (\\d+\" is not a pattern that can be used: "
                     "missing ) (character 7)");
    }
}

// The field checks the window and the command line make before a run refuse what the run
// would refuse, and only with the choice on.
TEST(PatternFieldChecks, followTheChoice) {
    // The checks are meant to refuse exactly what the run refuses, and only when the pattern
    // choice is on.
    ReplaceParams replace;
    replace.searchText = "a(";
    // With the choice off, "a(" is plain text and passes.
    EXPECT_TRUE(tally::replaceFieldsValid(replace));
    replace.regex = true;
    // The same text is refused once the choice is on.
    EXPECT_FALSE(tally::replaceFieldsValid(replace));
    replace.searchText = "a";
    replace.afterText = "[";
    // After text is checked as well as the search text: "[" alone fails.
    EXPECT_FALSE(tally::replaceFieldsValid(replace));
    InsertParams insert;
    insert.afterText = "(";
    // For Insert, only after text is checked, and "(" passes while it is plain text.
    EXPECT_TRUE(tally::insertFieldsValid(insert));
    insert.regex = true;
    // The choice turns "(" into an unclosed group, and the check refuses it.
    EXPECT_FALSE(tally::insertFieldsValid(insert));
    UpdateParams update;
    update.afterText = "(";
    update.regex = true;
    // Update's after text follows the same rule.
    EXPECT_FALSE(tally::updateFieldsValid(update));
}

// Every refusal has a reason the window can translate, and none repeats another.
TEST(PatternReasons, areDistinct) {
    // reasons() gives every refusal text. Copying them into a set and comparing sizes fails on any
    // duplicate.
    const auto &reasons = tally::TextPattern::reasons();
    std::set<std::string> distinct(reasons.begin(), reasons.end());
    EXPECT_EQ(distinct.size(), reasons.size());
}

} // namespace
