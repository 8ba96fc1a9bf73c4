/*
 * Runs the command-line tool's insert, replace and update commands through runCli on small inputs,
 * and checks exact standard output, the summary on standard error and the exit status. Each test
 * is a row in a table. An OperationCase row gives the arguments with the command first, the
 * standard input and the expected output and summary, and INSTANTIATE_TEST_SUITE_P turns every row
 * into one run of printsLinesAndSummary, named by the row's name. FailureCase rows go through
 * badFieldPrintsNothing, which expects status 2, an empty output and a single prefixed message.
 * Two plain tests check help text and the usage status 64.
 */
#include "cli_runner.h"

#include <gtest/gtest.h>

namespace {

// One row of the success tables. Its fields are plain pointers and a vector so the tables can be
// brace-initialised. The name becomes the test's name through the lambda given to
// INSTANTIATE_TEST_SUITE_P, so it must be a valid googletest name and unique within its table.
struct OperationCase {
    const char *name;
    // Passed to runCli exactly as written, so every option follows the command word, and a value
    // can also be joined with "=" as in "--after=".
    std::vector<std::string> args; // the command first
    // Given whole as standard input. An empty string means no lines at all, as in the emptyInput
    // rows, whose summary then counts 0.
    const char *input;
    const char *expected; // standard output
    // Written without its trailing line break, which printsLinesAndSummary adds before comparing.
    const char *summary;  // standard error
};

// Lets googletest print a failing parameter by its name instead of as raw bytes. It is found by
// argument-dependent lookup because it sits in the same namespace as OperationCase.
std::ostream &operator<<(std::ostream &out, const OperationCase &c) {
    return out << c.name;
}

// Holds no state, so every row runs on its own through a fresh runCli call and rows can be added
// in any order.
class OperationCli : public testing::TestWithParam<OperationCase> {};

TEST_P(OperationCli, printsLinesAndSummary) {
    const OperationCase &c = GetParam();
    // The tool runs to completion here, and result carries both streams and the exit status.
    const CliResult result = runCli(c.args, c.input);
    // Streams the tool's standard error on failure, so a rejected option shows its own message in
    // the test log.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Compares bytes, line breaks included. For example, crlfLinesKeepTheirBreak expects "a\r\nb"
    // to come back as "a1\r\nb2\r\n": each line keeps its CR LF, and the last line, which had no
    // break, gets the break of the line before it.
    EXPECT_EQ(result.out, c.expected);
    // The summary line always ends with exactly one "\n", whatever breaks the input used.
    EXPECT_EQ(result.err, std::string(c.summary) + "\n");
}

// Seven one-letter lines, long enough to show what the counter does after passing --to 3. The
// expected outputs number them 1,2,3 and then stop (no repeat), 1,2,3,1,2,3,1 (repeat) or
// 1,2,3,2,1,2,3 (inversion), with Added 3 or 7 to match.
const char *const kSevenLines = "a\nb\nc\nd\ne\nf\ng\n";
const char *const kAbLines = "ab.ab.ab.1\nab.ab.ab.5\nab.ab.ab.9\nab.ab.ab.13\n";
// Five paths, each with two numbers: folder, then file. In the update rows, --skip 1 makes the
// second number the one rewritten, and without it the folder number is. With --replace-from 9 and
// --replace-to 5 the counter falls 9,8,7,6,5, one value per line.
const char *const kPicLines =
    "d:/Pics/Folder1/1.jpg\nd:/Pics/Folder2/2.jpg\nd:/Pics/Folder3/3.jpg\n"
    "d:/Pics/Folder4/4.jpg\nd:/Pics/Folder5/5.jpg\n";
// The lines "id1" to "id25". In deleteUntilReplaceEnds the expected output has the number removed
// from the first 20 lines only, keeps id21 to id25 as they were, and counts 20 replaced.
const char *const kIdLines =
    "id1\nid2\nid3\nid4\nid5\nid6\nid7\nid8\nid9\nid10\nid11\nid12\nid13\n"
    "id14\nid15\nid16\nid17\nid18\nid19\nid20\nid21\nid22\nid23\nid24\nid25\n";

// clang-format off
const OperationCase kInsertCases[] = {
    {"positionWithAddText", {"insert", "--position", "11", "--add-text", "/<s>Folder", "--add"},
     "C:/Windows/System32/\nC:/Windows/System32/\n",
     "C:/Windows/1Folder/System32/\nC:/Windows/2Folder/System32/\n", "In all: 2  Added: 2"},
    {"positionZeroAppends", {"insert", "--position", "0"}, "abc\n", "abc1\n", "In all: 1  Added: 1"},
    {"positionOne", {"insert", "--position", "1"}, "abc\n", "1abc\n", "In all: 1  Added: 1"},
    {"positionPastEndAppends", {"insert", "--position", "99"}, "abc\n", "abc1\n", "In all: 1  Added: 1"},
    {"positionDoubleZeroIsStart", {"insert", "--position", "00"}, "abc\n", "1abc\n", "In all: 1  Added: 1"},
    {"negativePositionIsStart", {"insert", "--position", "-3"}, "abc\n", "1abc\n", "In all: 1  Added: 1"},
    {"positionCountsCharacters", {"insert", "--position", "3"}, "Привет\n", "Пр1ивет\n", "In all: 1  Added: 1"},
    {"emptyInlineValue", {"insert", "--after=", "--position", "0"}, "a-b\n", "a-b1\n", "In all: 1  Added: 1"},
    {"afterText", {"insert", "--after", "-"}, "a-b-c-d\n", "a-1b-c-d\n", "In all: 1  Added: 1"},
    {"afterTextSkipOne", {"insert", "--after", "-", "--skip", "1"}, "a-b-c-d\n", "a-b-1c-d\n", "In all: 1  Added: 1"},
    {"afterTextSkipPastLastUsesLast", {"insert", "--after", "-", "--skip", "5"}, "a-b-c-d\n", "a-b-c-1d\n", "In all: 1  Added: 1"},
    {"afterTextNegativeSkipActsAsZero", {"insert", "--after", "-", "--skip", "-2"}, "a-b-c-d\n", "a-1b-c-d\n", "In all: 1  Added: 1"},
    {"afterTextOverlapping", {"insert", "--after", "жж", "--skip", "1"}, "жжж\n", "жжж1\n", "In all: 1  Added: 1"},
    {"lineWithoutAfterTextKeepsCounter", {"insert", "--after", "x"}, "axb\nab\ncxd\n", "ax1b\nab\ncx2d\n", "In all: 3  Added: 2"},
    {"emptyLineSkipped", {"insert", "--position", "0"}, "a\nb\n\nc\nd\n", "a1\nb2\n\nc3\nd4\n", "In all: 5  Added: 4"},
    {"resetAtBreak", {"insert", "--position", "0", "--reset"}, "a\nb\n\nc\nd\n", "a1\nb2\n\nc1\nd2\n", "In all: 5  Added: 4"},
    {"addTextWithLineBreakCountsTheLinesMade", {"insert", "--position", "0", "--add", "--add-text", "<s>\nx"}, "a\nb\n", "a1\nx\nb2\nx\n", "In all: 4  Added: 2"},
    {"emptyLineUsesRepetition", {"insert", "--position", "0", "--repeat", "2"}, "a\nb\n\nc\nd\n", "a1\nb1\n\nc2\nd3\n", "In all: 5  Added: 4"},
    {"noRepeatStops", {"insert", "--position", "0", "--to", "3"}, kSevenLines,
     "a1\nb2\nc3\nd\ne\nf\ng\n", "In all: 7  Added: 3"},
    {"repeat", {"insert", "--position", "0", "--to", "3", "--mode", "repeat"}, kSevenLines,
     "a1\nb2\nc3\nd1\ne2\nf3\ng1\n", "In all: 7  Added: 7"},
    {"inversion", {"insert", "--position", "0", "--to", "3", "--mode", "inversion"}, kSevenLines,
     "a1\nb2\nc3\nd2\ne1\nf2\ng3\n", "In all: 7  Added: 7"},
    {"fallingNoRepeat", {"insert", "--position", "0", "--from", "5", "--to", "1"}, "a\nb\nc\nd\ne\nf\n",
     "a5\nb4\nc3\nd2\ne1\nf\n", "In all: 6  Added: 5"},
    {"fallingInversionTurnsByTwoSteps", {"insert", "--position", "0", "--from", "3", "--to", "1", "--mode", "inversion"}, kSevenLines,
     "a3\nb2\nc1\nd2\ne3\nf2\ng1\n", "In all: 7  Added: 7"},
    {"fromEqualToIsConstant", {"insert", "--position", "0", "--from", "7", "--to", "7"}, "a\nb\nc\n",
     "a7\nb7\nc7\n", "In all: 3  Added: 3"},
    {"stepZero", {"insert", "--position", "0", "--step", "0"}, "a\nb\n", "a1\nb1\n", "In all: 2  Added: 2"},
    {"repeatEachZero", {"insert", "--position", "0", "--repeat", "0"}, "a\nb\n", "a1\nb1\n", "In all: 2  Added: 2"},
    {"zeros", {"insert", "--position", "0", "--from", "7", "--zeros", "3"}, "a\n", "a007\n", "In all: 1  Added: 1"},
    {"zerosNegative", {"insert", "--position", "0", "--from", "-7", "--zeros", "3"}, "a\n", "a-007\n", "In all: 1  Added: 1"},
    {"zerosHexadecimal", {"insert", "--position", "0", "--from", "254", "--to", "256", "--zeros", "4x"}, "a\nb\nc\n",
     "a00fe\nb00ff\nc0100\n", "In all: 3  Added: 3"},
    {"onlyFirstTagReplaced", {"insert", "--add", "--add-text", "<s>-<s>"}, "x\n", "1-<s>x\n", "In all: 1  Added: 1"},
    {"addTextWithoutTag", {"insert", "--add", "--add-text", "abc"}, "x\n", "1x\n", "In all: 1  Added: 1"},
    {"emptyTagNumberAlone", {"insert", "--add", "--add-text", "abc", "--tag", ""}, "x\n", "1x\n", "In all: 1  Added: 1"},
    {"addTextOff", {"insert", "--add-text", "[<s>]"}, "x\n", "1x\n", "In all: 1  Added: 1"},
    {"emptyInput", {"insert"}, "", "", "In all: 0  Added: 0"},
    {"valueLeavingRangeEndsNoRepeat", {"insert", "--position", "0", "--from", "-2147483647", "--to", "0", "--step", "-1"},
     "a\nb\nc\n", "a-2147483647\nb-2147483648\nc\n", "In all: 3  Added: 2"},
    {"inversionLeavingRangeEnds", {"insert", "--position", "0", "--from", "1", "--to", "0", "--step", "2147483647", "--mode", "inversion"},
     "a\nb\n", "a1\nb\n", "In all: 2  Added: 1"},
    {"crlfLinesKeepTheirBreak", {"insert", "--position", "0"}, "a\r\nb", "a1\r\nb2\r\n", "In all: 2  Added: 2"},
    {"crlfUntouchedLinesComeBackAsTheyWere", {"insert", "--after", "x"}, "ax\r\nb\r\n\r\nax\r\n",
     "ax1\r\nb\r\n\r\nax2\r\n", "In all: 4  Added: 2"},
    {"loneCrIsText", {"insert", "--position", "0"}, "a\rb\nc\r", "a\rb1\nc\r2\n", "In all: 2  Added: 2"},
};

// Here --search names the text the counter's value takes the place of. A traced row is
// inRowLetters: the three "ab" of one line get 25, 26 and 27 under --zeros "2a", and the expected
// text shows them as " y", " z" and "aa". Other rows show that an inserted number is never
// searched again: insertedNumberNotSearched replaces both "1" in "1 1" once each, giving Replaced
// 2. An empty search replaces nothing but still counts every line.
const OperationCase kReplaceCases[] = {
    {"inRowLetters", {"replace", "--search", "ab", "--numbering", "row", "--from", "25", "--to", "30", "--zeros", "2a"}, "ab.ab.ab\n",
     " y. z.aa\n", "In all: 1  Replaced: 3"},
    {"crlfLinesKeepTheirBreak", {"replace", "--search", "x"}, "x1\r\ny\r\n", "11\r\ny\r\n", "In all: 2  Replaced: 1"},
    {"onceSkipOne", {"replace", "--search", "ab", "--to", "4", "--mode", "repeat", "--skip", "1"}, kAbLines,
     "ab.1.ab.1\nab.2.ab.5\nab.3.ab.9\nab.4.ab.13\n", "In all: 4  Replaced: 4"},
    {"inColumn", {"replace", "--search", "ab", "--to", "4", "--mode", "repeat", "--numbering", "column"}, kAbLines,
     "1.1.1.1\n2.2.2.5\n3.3.3.9\n4.4.4.13\n", "In all: 4  Replaced: 12"},
    {"inRow", {"replace", "--search", "ab", "--to", "4", "--mode", "repeat", "--numbering", "row"}, kAbLines,
     "1.2.3.1\n4.1.2.5\n3.4.1.9\n2.3.4.13\n", "In all: 4  Replaced: 12"},
    {"patternAfterText", {"replace", "--search", "2", "--after", "(<c!>)", "--from", "5"},
     "alpha (2)\ngamma (2)\nbeta 2 (2)\n", "alpha (5)\ngamma (6)\nbeta 2 (7)\n", "In all: 3  Replaced: 3"},
    {"noAfterTextFirstMatch", {"replace", "--search", "2", "--from", "5"},
     "alpha (2)\ngamma (2)\nbeta 2 (2)\n", "alpha (5)\ngamma (6)\nbeta 7 (2)\n", "In all: 3  Replaced: 3"},
    {"matchInsideAfterText", {"replace", "--search", "b", "--after", "ab"}, "xabyb\n", "xa1yb\n", "In all: 1  Replaced: 1"},
    {"missingAfterTextKeepsCounter", {"replace", "--search", "7", "--after", "zz", "--skip", "1"}, "q7q\nx7\n",
     "q7q\nx7\n", "In all: 2  Replaced: 0"},
    {"tooFewMatchesForSkip", {"replace", "--search", "ab", "--skip", "3"}, "ab.ab.1\nab\n", "ab.ab.1\nab\n", "In all: 2  Replaced: 0"},
    {"negativeSkipActsAsZero", {"replace", "--search", "a", "--skip", "-1", "--position", "2"}, "aaa\n", "a1a\n", "In all: 1  Replaced: 1"},
    {"overlappingSkip", {"replace", "--search", "aa", "--skip", "1"}, "aaa\n", "a1\n", "In all: 1  Replaced: 1"},
    {"position", {"replace", "--search", "a", "--position", "3"}, "aXa\n", "aX1\n", "In all: 1  Replaced: 1"},
    {"positionZeroFindsNothing", {"replace", "--search", "a", "--position", "0"}, "aXa\n", "aXa\n", "In all: 1  Replaced: 0"},
    {"positionCountsCharacters", {"replace", "--search", "ж", "--position", "2"}, "жжж\n", "ж1ж\n", "In all: 1  Replaced: 1"},
    {"insertedNumberNotSearched", {"replace", "--search", "1", "--numbering", "column"}, "1 1\n", "1 1\n", "In all: 1  Replaced: 2"},
    {"inRowResumesBehindInsertion", {"replace", "--search", "x", "--add", "--add-text", "x<s>", "--numbering", "row"},
     "xx\n", "x1x2\n", "In all: 1  Replaced: 2"},
    {"addText", {"replace", "--search", "1", "--add", "--add-text", "[<s>]"}, "x1y\n", "x[1]y\n", "In all: 1  Replaced: 1"},
    {"fromEqualToNoRepeatEnds", {"replace", "--search", "1", "--from", "5", "--to", "5"}, "1\n1\n1\n",
     "5\n1\n1\n", "In all: 3  Replaced: 1"},
    {"fromEqualToInversionAlternates", {"replace", "--search", "1", "--from", "5", "--to", "5", "--mode", "inversion"},
     "1\n1\n1\n1\n", "5\n6\n5\n6\n", "In all: 4  Replaced: 4"},
    {"inversionTurnsByTwoSteps", {"replace", "--search", "x", "--to", "4", "--mode", "inversion"},
     "x\nx\nx\nx\nx\nx\nx\nx\n", "1\n2\n3\n4\n3\n2\n1\n2\n", "In all: 8  Replaced: 8"},
    {"inRowNoRepeatEndsAfterLine", {"replace", "--search", "1", "--to", "2", "--numbering", "row"}, "1 1 1\n1 1\n",
     "1 2 1\n1 1\n", "In all: 2  Replaced: 2"},
    {"repeatEachMovesOnlyWithReplacements", {"replace", "--search", "x", "--repeat", "2"}, "x\ny\nx\nx\n",
     "1\ny\n1\n2\n", "In all: 4  Replaced: 3"},
    {"zeros", {"replace", "--search", "x", "--from", "9", "--to", "10", "--zeros", "2"}, "x\nx\n", "09\n10\n", "In all: 2  Replaced: 2"},
    {"emptySearchReplacesNothing", {"replace"}, "a\nb\n", "a\nb\n", "In all: 2  Replaced: 0"},
    {"emptyInput", {"replace", "--search", "a"}, "", "", "In all: 0  Replaced: 0"},
    {"inversionLeavingRangeEnds", {"replace", "--search", "x", "--from", "1", "--to", "1", "--step", "2147483647", "--mode", "inversion"},
     "x\nx\n", "1\nx\n", "In all: 2  Replaced: 1"},
};

// Update finds numbers already in a line that match a find counter and writes a replace counter in
// their place. In findNoRepeatEnds the find counter runs 1 to 2 and replace runs 7 to 9. "pic1"
// becomes "pic7" and "pic2" becomes "pic8"; then the find counter has ended, so pic3 and pic4 stay
// and Replaced is 2. In replaceEndsFirst the run stops once replace has used 9, so the last "pic2"
// is left as it was.
const OperationCase kUpdateCases[] = {
    {"replaceZerosRoman", {"update", "--find-to", "5", "--skip", "1", "--replace-from", "9", "--replace-to", "5", "--replace-zeros", "R"}, kPicLines,
     "d:/Pics/Folder1/IX.jpg\nd:/Pics/Folder2/VIII.jpg\nd:/Pics/Folder3/VII.jpg\nd:/Pics/Folder4/VI.jpg\nd:/Pics/Folder5/V.jpg\n",
     "In all: 5  Replaced: 5"},
    {"secondNumberOfPath", {"update", "--find-to", "5", "--skip", "1", "--replace-from", "9", "--replace-to", "5"}, kPicLines,
     "d:/Pics/Folder1/9.jpg\nd:/Pics/Folder2/8.jpg\nd:/Pics/Folder3/7.jpg\nd:/Pics/Folder4/6.jpg\nd:/Pics/Folder5/5.jpg\n",
     "In all: 5  Replaced: 5"},
    {"secondNumberOfPathZeros", {"update", "--find-to", "5", "--skip", "1", "--replace-from", "9", "--replace-to", "5", "--replace-zeros", "2"}, kPicLines,
     "d:/Pics/Folder1/09.jpg\nd:/Pics/Folder2/08.jpg\nd:/Pics/Folder3/07.jpg\nd:/Pics/Folder4/06.jpg\nd:/Pics/Folder5/05.jpg\n",
     "In all: 5  Replaced: 5"},
    {"firstNumberOfPath", {"update", "--find-to", "5", "--replace-from", "9", "--replace-to", "5"}, kPicLines,
     "d:/Pics/Folder9/1.jpg\nd:/Pics/Folder8/2.jpg\nd:/Pics/Folder7/3.jpg\nd:/Pics/Folder6/4.jpg\nd:/Pics/Folder5/5.jpg\n",
     "In all: 5  Replaced: 5"},
    {"lineWithoutMatchKeepsCounters", {"update", "--find-to", "9", "--replace-from", "5", "--replace-to", "9"}, "a1\nb\nc2\n",
     "a5\nb\nc6\n", "In all: 3  Replaced: 2"},
    {"findNoRepeatEnds", {"update", "--find-to", "2", "--replace-from", "7", "--replace-to", "9"}, "pic1\npic2\npic3\npic4\n",
     "pic7\npic8\npic3\npic4\n", "In all: 4  Replaced: 2"},
    {"replaceEndsFirst", {"update", "--find-to", "2", "--find-repeat", "2", "--replace-from", "7", "--replace-to", "9"},
     "pic1\npic1\npic2\npic2\n", "pic7\npic8\npic9\npic2\n", "In all: 4  Replaced: 3"},
    {"inColumn", {"update", "--find-to", "3", "--replace-from", "7", "--replace-to", "9", "--numbering", "column"},
     "1 1 1\n2 x 2\n3\n", "7 7 7\n8 x 8\n9\n", "In all: 3  Replaced: 6"},
    {"inColumnSkip", {"update", "--find-to", "3", "--replace-from", "7", "--replace-to", "9", "--numbering", "column", "--skip", "1"},
     "1 1 1\n", "1 7 7\n", "In all: 1  Replaced: 2"},
    {"inRow", {"update", "--find-to", "7", "--replace-from", "10", "--replace-to", "70", "--replace-step", "10", "--numbering", "row"},
     "1-2-3\n4-5-6\n7\n", "10-20-30\n40-50-60\n70\n", "In all: 3  Replaced: 7"},
    {"patternAfterText", {"update", "--after", "(<c!>)", "--find-to", "3", "--replace-from", "5", "--replace-to", "9"},
     "a(1)b1\na(2)b2\n", "a(5)b1\na(6)b2\n", "In all: 2  Replaced: 2"},
    {"afterTextSearchStartsAtIt", {"update", "--after", "b1", "--replace-from", "5"}, "1b1\n", "1b5\n", "In all: 1  Replaced: 1"},
    {"missingAfterText", {"update", "--after", "zz"}, "1\n", "1\n", "In all: 1  Replaced: 0"},
    {"deleteAround", {"update", "--delete", "--add-text", "1 <s> 1"}, "x[1]y\n", "xy\n", "In all: 1  Replaced: 1"},
    {"deleteDefaultField", {"update", "--delete"}, "x[1]y\n", "x[]y\n", "In all: 1  Replaced: 1"},
    {"deleteNothingInFront", {"update", "--delete", "--add-text", "1 <s> 1"}, "1]y\n", "y\n", "In all: 1  Replaced: 1"},
    {"deleteCountsCharacters", {"update", "--delete", "--add-text", "2 <s> 1"}, "жё1ёж\n", "ж\n", "In all: 1  Replaced: 1"},
    {"deleteFieldWithoutTag", {"update", "--delete", "--add-text", "3"}, "ab1cd\n", "abcd\n", "In all: 1  Replaced: 1"},
    {"deleteNegativeCountsActAsZero", {"update", "--delete", "--add-text", "-2 <s> -5", "--numbering", "column"},
     "a1b1\n", "ab\n", "In all: 1  Replaced: 2"},
    {"deleteSearchResumesAtOldPosition", {"update", "--delete", "--add-text", "1 <s> 0", "--numbering", "column"},
     "a11\n", "1\n", "In all: 1  Replaced: 1"},
    {"deleteUntilReplaceEnds", {"update", "--find-to", "25", "--delete"}, kIdLines,
     "id\nid\nid\nid\nid\nid\nid\nid\nid\nid\nid\nid\nid\nid\nid\nid\nid\nid\nid\nid\nid21\nid22\nid23\nid24\nid25\n",
     "In all: 25  Replaced: 20"},
    {"addTextKeepsBlanks", {"update", "--find-from", "5", "--replace-from", "1", "--add", "--add-text", "текст <s> текст"},
     "t 5 t\n", "t текст 1 текст t\n", "In all: 1  Replaced: 1"},
    {"addTextWithoutTagCounterAlone", {"update", "--find-from", "5", "--replace-from", "1", "--add", "--add-text", "abc"},
     "x5\n", "x1\n", "In all: 1  Replaced: 1"},
    {"skipPastMatches", {"update", "--skip", "3"}, "a1b1c1\n", "a1b1c1\n", "In all: 1  Replaced: 0"},
    {"positionZero", {"update", "--position", "0"}, "1\n", "1\n", "In all: 1  Replaced: 0"},
    {"positionCountsCharacters", {"update", "--position", "3"}, "ж1ж1\n", "ж1ж20\n", "In all: 1  Replaced: 1"},
    {"findInversion", {"update", "--find-to", "3", "--find-mode", "inversion", "--replace-from", "1", "--replace-to", "9"},
     "k1\nk2\nk3\nk2\nk1\nk2\n", "k1\nk2\nk3\nk4\nk5\nk6\n", "In all: 6  Replaced: 6"},
    {"zerosSixteen", {"update", "--find-from", "7", "--replace-from", "7", "--replace-zeros", "16"}, "7\n",
     "0000000000000007\n", "In all: 1  Replaced: 1"},
    {"findZeros", {"update", "--find-zeros", "3", "--replace-from", "1"}, "1 001\n", "1 1\n", "In all: 1  Replaced: 1"},
    {"emptyInput", {"update"}, "", "", "In all: 0  Replaced: 0"},
    {"crlfLinesKeepTheirBreak", {"update", "--find-to", "2", "--replace-from", "5", "--replace-to", "9"}, "p1\r\np2\r\np3",
     "p5\r\np6\r\np3\r\n", "In all: 3  Replaced: 2"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Insert, OperationCli, testing::ValuesIn(kInsertCases),
                         [](const auto &info) { return std::string(info.param.name); });
// Reuses the same test body for the replace table. The prefix keeps full names unique even though
// several tables share row names such as emptyInput and crlfLinesKeepTheirBreak.
INSTANTIATE_TEST_SUITE_P(Replace, OperationCli, testing::ValuesIn(kReplaceCases),
                         [](const auto &info) { return std::string(info.param.name); });
// The update table, under its own prefix for the same reason.
INSTANTIATE_TEST_SUITE_P(Update, OperationCli, testing::ValuesIn(kUpdateCases),
                         [](const auto &info) { return std::string(info.param.name); });

// clang-format off
// Renumbering what is there: any number, restarts at headings, blank-filled decimals.
const OperationCase kRenumberCases[] = {
    {"editedListAsAUserTriesIt", {"update", "--position", "1", "--find-from", "1", "--find-to", "99", "--replace-from", "1", "--replace-to", "99"},
     "1. a\n2. b\n3. new\n3. c\n4. d\n", "1. a\n2. b\n3. new\n3. c\n4. d\n", "In all: 5  Replaced: 4"},
    {"editedListWithAnyNumber", {"update", "--position", "1", "--find-any", "--replace-from", "1", "--replace-to", "99"},
     "1. a\n2. b\n3. new\n3. c\n4. d\n", "1. a\n2. b\n3. new\n4. c\n5. d\n", "In all: 5  Replaced: 5"},
    {"itemsBehindAfterText", {"update", "--after", "item ", "--find-any", "--replace-from", "1", "--replace-to", "99"},
     "item 7\nitem 3\nitem 9\n", "item 1\nitem 2\nitem 3\n", "In all: 3  Replaced: 3"},
    {"anyNumberIgnoresFindFields", {"update", "--find-any", "--find-from", "x", "--find-zeros", "3d", "--replace-from", "1", "--replace-to", "9"},
     "a7\r\nb8\r\n", "a1\r\nb2\r\n", "In all: 2  Replaced: 2"},
    {"anyNumberDelete", {"update", "--find-any", "--delete", "--add-text", "0 <s> 1"},
     "x = -3;\nitem-3.\n", "x = \nitem-\n", "In all: 2  Replaced: 2"},
    {"insertOutline", {"insert", "--position", "1", "--reset-at", "#", "--add", "--add-text", "<s>. "},
     "# A\nx\ny\n# B\nz\n", "# A\n1. x\n2. y\n# B\n1. z\n", "In all: 5  Added: 3"},
    {"insertOutlineWithReset", {"insert", "--position", "0", "--reset-at", "#", "--reset"},
     "# A\nx\n\ny\n# B\nz\n", "# A\nx1\n\ny1\n# B\nz1\n", "In all: 6  Added: 3"},
    {"updateOutline", {"update", "--find-any", "--reset-at", "Chapter", "--after", "§", "--replace-from", "1", "--replace-to", "99"},
     "Chapter §1\n§4\n§9\nChapter §2\n§2\n", "Chapter §1\n§1\n§2\nChapter §2\n§1\n", "In all: 5  Replaced: 3"},
    {"blankFilledZeros", {"insert", "--position", "1", "--from", "8", "--zeros", "3d"},
     "a\nb\nc\n", "  8a\n  9b\n 10c\n", "In all: 3  Added: 3"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Renumber, OperationCli, testing::ValuesIn(kRenumberCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A row whose arguments hold an option value the tool must reject before it does any work.
struct FailureCase {
    const char *name;
    std::vector<std::string> args;
    // Some rows give empty input, as replaceStep and updateFindFrom do. Those rows still expect
    // status 2, so a bad field is rejected whether or not there are lines to process.
    const char *input;
    // Written without the "tallyline-cli: " prefix and the trailing break; badFieldPrintsNothing
    // adds both.
    const char *message; // the line on standard error
};

// Prints a failing row by its name, like the printer for OperationCase.
std::ostream &operator<<(std::ostream &out, const FailureCase &c) {
    return out << c.name;
}

// Holds no state; each failure row is one separate runCli call.
class OperationCliFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(OperationCliFailure, badFieldPrintsNothing) {
    const FailureCase &c = GetParam();
    const CliResult result = runCli(c.args, c.input);
    // Status 2 marks a bad field value. It differs from 64, which unknownModeOrOptionIsUsage
    // expects for an unknown option or mode word.
    EXPECT_EQ(result.exitCode, 2);
    // No line reaches standard output even when the input has lines, so the check of field values
    // happens before the first line is written.
    EXPECT_EQ(result.out, "");
    // Exactly one message line is expected. When two fields are bad, as in updateReplaceStepFirst,
    // the expected message names the replace step rather than the find step.
    EXPECT_EQ(result.err, std::string("tallyline-cli: ") + c.message + "\n");
}

// clang-format off
const FailureCase kFailureCases[] = {
    {"insertFrom", {"insert", "--from", "1x"}, "a\n", "from: \"1x\" is not a whole number"},
    {"insertOutOfRange", {"insert", "--to", "2147483648"}, "a\n", "to: \"2147483648\" is out of range (-2147483648 to 2147483647)"},
    {"insertZerosAboveSixteen", {"insert", "--zeros", "17"}, "a\n", "zeros: \"17\" is more than 16, the most digits a number is filled to"},
    {"updateReplaceZerosAboveSixteen", {"update", "--replace-zeros", "17"}, "1\n", "replace zeros: \"17\" is more than 16, the most digits a number is filled to"},
    {"updateFindZerosAboveSixteen", {"update", "--find-zeros", "99999999999999999999"}, "7\n", "find zeros: \"99999999999999999999\" is more than 16, the most digits a number is filled to"},
    {"insertPosition", {"insert", "--position", "one"}, "a\n", "position: \"one\" is not a whole number"},
    {"insertSkip", {"insert", "--skip", ""}, "a\n", "skip: \"\" is not a whole number"},
    {"insertZerosMinus", {"insert", "--zeros", "-1"}, "a\n", "zeros: \"-1\" is not digits with an optional format letter (d, x, X, o, b, a, A, r, R)"},
    {"insertZerosPlus", {"insert", "--zeros", "+3"}, "a\n", "zeros: \"+3\" is not digits with an optional format letter (d, x, X, o, b, a, A, r, R)"},
    {"replaceStep", {"replace", "--search", "a", "--step", "1.5"}, "", "step: \"1.5\" is not a whole number"},
    {"replaceZeros", {"replace", "--search", "a", "--zeros", " 3"}, "a\n", "zeros: \" 3\" is not digits with an optional format letter (d, x, X, o, b, a, A, r, R)"},
    {"updateFindFrom", {"update", "--find-from", "x"}, "", "find from: \"x\" is not a whole number"},
    {"updatePosition", {"update", "--position", "x"}, "1\n", "position: \"x\" is not a whole number"},
    {"updateReplaceStepFirst", {"update", "--find-step", "x", "--replace-step", "y"}, "1\n", "replace step: \"y\" is not a whole number"},
    {"updateFindZerosWithSpace", {"update", "--find-zeros", "3 "}, "a\n", "find zeros: \"3 \" is not a number of plain digits"},
    {"updateFindZerosTakesNoFormat", {"update", "--find-zeros", "3x"}, "a\n", "find zeros: \"3x\" takes no format letter: the numbers it finds are decimal"},
    {"insertZerosTwoLetters", {"insert", "--zeros", "4xx"}, "a\n", "zeros: \"4xx\" is not digits with an optional format letter (d, x, X, o, b, a, A, r, R)"},
    {"replaceZerosLetterFirst", {"replace", "--search", "a", "--zeros", "x4"}, "a\n", "zeros: \"x4\" is not digits with an optional format letter (d, x, X, o, b, a, A, r, R)"},
    {"updateReplaceZerosOtherLetter", {"update", "--replace-zeros", "2y"}, "1\n", "replace zeros: \"2y\" is not digits with an optional format letter (d, x, X, o, b, a, A, r, R)"},
    {"updateDeleteCount", {"update", "--delete", "--add-text", "<s> 3"}, "a\n1\n", "delete count: \"\" is not a whole number"},
    {"updateFindZerosRefusesBlankFill", {"update", "--find-zeros", "3d"}, "1\n", "find zeros: \"3d\" takes no format letter: the numbers it finds are decimal"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Fields, OperationCliFailure, testing::ValuesIn(kFailureCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Calls runCli with arguments only. It checks just that each option name appears somewhere in the
// help output; layout and exit status are not checked.
TEST(OperationCliHelp, describesTheRenumberingOptions) {
    const CliResult update = runCli({"update", "--help"});
    EXPECT_NE(update.out.find("--find-any"), std::string::npos);
    // The reset-at option must be described in the help of both update and insert, since both
    // tables use it.
    EXPECT_NE(update.out.find("--reset-at"), std::string::npos);
    EXPECT_NE(runCli({"insert", "--help"}).out.find("--reset-at"), std::string::npos);
}

// Only the exit status is checked, not the text on standard error.
TEST(OperationCliUsage, unknownModeOrOptionIsUsage) {
    // A --mode value outside the modes the tables use (no repeat, repeat, inversion) is a usage
    // error, not a bad-field error with status 2.
    EXPECT_EQ(runCli({"insert", "--mode", "sometimes"}, "a\n").exitCode, 64);
    // The same holds for a --numbering word other than those used above.
    EXPECT_EQ(runCli({"replace", "--numbering", "twice"}, "a\n").exitCode, 64);
    // The update rows name their counters --find-… and --replace-…, and this check expects a plain
    // --from given to update to be refused as an unknown option.
    EXPECT_EQ(runCli({"update", "--from", "1"}, "a\n").exitCode, 64);
}

} // namespace
