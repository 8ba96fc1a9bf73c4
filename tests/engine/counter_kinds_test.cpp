/*
 * Checks the counter kinds a tag can hold: dates and times, ready name lists, formulas and growing
 * steps. Each KindCase runs its template through runGeneration and compares the text it produces,
 * with newlines shown as |. KindErrors expects a FieldError whose message names the tag, its
 * character span, the field and the reason. KindEstimates checks that estimateLineCount, a real
 * run and certainLineCount (when it gives a value) agree, and a final test checks that texts close
 * to the new kinds keep their older meaning.
 */
#include "generated_line_count.h"
#include "generation_run.h"
#include "line_count_estimate.h"
#include "run_error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// lines is the whole generated text with each newline shown as |; lineCount is the most lines
// asked for, and a counter that stops gives fewer.
struct KindCase {
    const char *name;
    const char *templateText;
    int lineCount;
    const char *lines; // the generated lines, each followed by "|"
};

std::ostream &operator<<(std::ostream &out, const KindCase &c) {
    return out << c.name;
}

// Runs the template with a NullRunControl and turns every newline in the result into |, so each
// line ends with |, the last one included.
std::string generated(const char *templateText, int lineCount) {
    tally::GenerationParams params;
    params.templateText = templateText;
    params.lineCount = std::to_string(lineCount);
    tally::NullRunControl control;
    std::string text = tally::runGeneration(params, control)->text();
    for (char &c : text) {
        if (c == '\n')
            c = '|';
    }
    return text;
}

class CounterKinds : public testing::TestWithParam<KindCase> {};

TEST_P(CounterKinds, generateTheirValues) {
    const KindCase &c = GetParam();
    EXPECT_EQ(generated(c.templateText, c.lineCount), c.lines);
}

// The bracket holds mode, start line, repeat, then the zeros or format field. With the - mode the
// run ends once a step passes to, so monthEndsClampAndComeBack gives only six of its 20 lines.
// Month steps count from the start date: 31 January goes to 28 February and then back to 31 March.
// 2100 has no 29 February. Workday steps skip Saturday and Sunday, though a Saturday start is
// shown itself.
const KindCase kDates[] = {
    {"monthEndsClampAndComeBack", "<c:date(2026-01-31|2026-06-30,1m)[-,1,1,]>", 20,
     "2026-01-31|2026-02-28|2026-03-31|2026-04-30|2026-05-31|2026-06-30|"},
    {"leapYearFebruary", "<c:date(2028-01-31|2028-03-31,1m)[-,1,1,dd.MM.yyyy]>", 9,
     "31.01.2028|29.02.2028|31.03.2028|"},
    {"leapDayInYears", "<c:date(2024-02-29|2029-01-01,1y)[-,1,1,]>", 9,
     "2024-02-29|2025-02-28|2026-02-28|2027-02-28|2028-02-29|"},
    {"leapDaysByDay", "<c:date(2100-02-27|2100-03-01,1d)[-,1,1,]>", 9,
     "2100-02-27|2100-02-28|2100-03-01|"},
    {"yearEnd", "<c:date(2026-12-30|2027-01-02,1d)[-,1,1,yy/M/d]>", 9,
     "26/12/30|26/12/31|27/1/1|27/1/2|"},
    {"backwardsOverAYearEnd", "<c:date(2027-01-31|2026-11-01,1m)[-,1,1,]>", 9,
     "2027-01-31|2026-12-31|2026-11-30|"},
    {"weeks", "<c:date(2026-01-05|2026-01-31,2w)[-,1,1,ddd dd]>", 9, "Mon 05|Mon 19|"},
    {"workdaysSkipWeekends", "<c:date(2026-03-05|2026-03-17,2wd)[-,1,1,ddd d]>", 9,
     "Thu 5|Mon 9|Wed 11|Fri 13|Tue 17|"},
    {"workdaysFromASaturday", "<c:date(2026-03-07|2026-03-10,1wd)[-,1,1,ddd d]>", 9,
     "Sat 7|Mon 9|Tue 10|"},
    {"hoursOverMidnight", "<c:date(2026-01-31 22:00|2026-02-01 01:00,90min)[-,1,1,]>", 9,
     "2026-01-31 22:00|2026-01-31 23:30|2026-02-01 01:00|"},
    {"secondsShown", "<c:date(2026-01-01 00:00:50|2026-01-01 00:01:10,10s)[-,1,1,]>", 9,
     "2026-01-01 00:00:50|2026-01-01 00:01:00|2026-01-01 00:01:10|"},
    {"timeOverMidnight", "<c:time(23:00|01:00,30min)[-,1,1,]>", 9,
     "23:00|23:30|00:00|00:30|01:00|"},
    {"twelveHourClock", "<c:time(11:00|13:00,1h)[-,1,1,h AP hh ap]>", 9,
     "11 AM 11 am|12 PM 12 pm|1 PM 01 pm|"},
    {"singleLetterPieces", "<c:time(09:05:07|09:05:07,1s)[-,1,1,H:m:s HH:mm:ss]>", 3,
     "9:5:7 09:05:07|"},
    {"russianPrefixKeepsNumbers", "<c:date(2026-07-04|2026-07-04,1d)[-,1,1,ru:d.M.yy]>", 3,
     "4.7.26|"},
    {"repeatAndStartLine", "x<c:date(2026-01-01|2026-01-02,1d)[-,2,2,d]>", 9, "x|x1|x1|x2|x2|"},
    {"repeatMode", "<c:date(2026-01-30|2026-02-01,1d)[+,1,1,d]>", 7, "30|31|1|30|31|1|30|"},
    {"inversionMode", "<c:date(2026-01-30|2026-02-01,1d)[*,1,1,d]>", 7, "30|31|1|31|30|31|1|"},
    {"singleValueInversion", "<c:date(2026-01-30|2026-01-30,1d)[*,1,1,d]>", 3, "30|30|30|"},
    {"quotedText", "<c:date(2026-05-01|2026-05-01,1d)[-,1,1,'day' d 'of' MMMM, yyyy'']>", 3,
     "day 1 of May, 2026'|"},
};
INSTANTIATE_TEST_SUITE_P(Dates, CounterKinds, testing::ValuesIn(kDates),
                         [](const auto &info) { return std::string(info.param.name); });

const KindCase kNames[] = {
    {"englishNames", "<c:date(2026-09-06|2026-09-07,1d)[-,1,1,dddd ddd d MMMM MMM]>", 3,
     "Sunday Sun 6 September Sep|Monday Mon 7 September Sep|"},
    {"russianGenitiveAfterDay", "<c:date(2026-01-01|2026-02-01,1m)[-,1,1,ru:d MMMM yyyy]>", 3,
     "1 января 2026|1 февраля 2026|"},
    {"russianNominativeAlone", "<c:date(2026-01-01|2026-02-01,1m)[-,1,1,ru:MMMM yyyy]>", 3,
     "январь 2026|февраль 2026|"},
    {"russianShortNames", "<c:date(2026-03-02|2026-03-02,1d)[-,1,1,ru:ddd dddd, d MMM; MMM]>", 3,
     "пн понедельник, 2 мар.; мар.|"},
    {"russianShortAlone", "<c:date(2026-03-02|2026-03-02,1d)[-,1,1,ru:MMM]>", 3, "март|"},
    {"englishPrefix", "<c:date(2026-03-02|2026-03-02,1d)[-,1,1,en:MMM]>", 3, "Mar|"},
    {"monthsList", "<c:list(months-short)[+,1]>", 13,
     "Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec|Jan|"},
    {"russianMonthsList", "<c:list(months-ru)[-,1]>", 13,
     "январь|февраль|март|апрель|май|июнь|июль|август|сентябрь|октябрь|ноябрь|декабрь|"},
    {"weekdaysList", "<c:list(weekdays)[*,1]>", 9,
     "Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday|Sunday|Saturday|"},
    {"russianShortWeekdays", "<c:list(weekdays-short-ru)[-,1]>", 9, "пн|вт|ср|чт|пт|сб|вс|"},
};
INSTANTIATE_TEST_SUITE_P(Names, CounterKinds, testing::ValuesIn(kNames),
                         [](const auto &info) { return std::string(info.param.name); });

// In a formula, v is the counter value and i the line number counted from 1. In lineTimesTen,
// i*10+5 gives 15, 25, 35 and 45, shown in the x format as f, 19, 23 and 2d. Halves round away
// from zero, so 1/2 gives 1 and -1/2 gives -1. R shows Roman numerals, and max(v,2)*(v+1) gives 4,
// 6 and 12.
const KindCase kFormulas[] = {
    {"squares", "<c:expr(1|4,1;v*v)[-,1,1,1]>", 9, "1|4|9|16|"},
    {"powersOfTheLine", "<c:expr(1|4,1;2^i)[-,1,1,3]>", 9, "002|004|008|016|"},
    {"lineTimesTen", "<c:expr(0|3,1;i*10+5)[-,1,1,x]>", 9, "f|19|23|2d|"},
    {"roundsHalvesAway", "<c:expr(1|3,1;v/2)[-,1,1,1]>", 9, "1|1|2|"},
    {"negativeRounds", "<c:expr(1|3,1;-v/2)[-,1,1,1]>", 9, "-1|-1|-2|"},
    {"remainder", "<c:expr(1|5,1;v%3)[+,1,1,1]>", 6, "1|2|0|1|2|1|"},
    {"bracketsAndFunctions", "<c:expr(1|3,1;max(v,2)*(v+1))[-,1,1,R]>", 9, "IV|VI|XII|"},
    {"followsTheCounter", "<c:expr(1|3,1;v*10)[*,1,2,1]>", 8, "10|10|20|20|30|30|20|20|"},
    {"beyond32Bits", "<c:expr(1|2,1;2^(40+v))[-,1,1,1]>", 9, "2199023255552|4398046511104|"},
};
INSTANTIATE_TEST_SUITE_P(Formulas, CounterKinds, testing::ValuesIn(kFormulas),
                         [](const auto &info) { return std::string(info.param.name); });

// A growing step multiplies by the number after ×, x or *. Going down, it divides and drops the
// fraction, as in 1000, 333, 111, 37, 12, 4, 1. The counter stops rather than pass its end or the
// 32-bit limit: 1000000000 × 1000 would exceed 2147483647, so only four of the nine lines come
// out.
const KindCase kGrowth[] = {
    {"timesTenStops", "<c:1|1000,×10[-,1,1,1]>", 9, "1|10|100|1000|"},
    {"letterX", "<c:3|100,x3[-,1,1,1]>", 9, "3|9|27|81|"},
    {"star", "<c:1|5,*2[-,1,1,1]>", 9, "1|2|4|"},
    {"repeats", "<c:1|8,×2[+,1,1,1]>", 7, "1|2|4|8|1|2|4|"},
    {"turnsBack", "<c:1|8,×2[*,1,1,1]>", 10, "1|2|4|8|4|2|1|2|4|8|"},
    {"downwardDivides", "<c:1000|1,×3[-,1,1,1]>", 9, "1000|333|111|37|12|4|1|"},
    {"negativeGrowsDown", "<c:-1|-100,×10[-,1,1,1]>", 9, "-1|-10|-100|"},
    {"stopsBefore32BitsEnd", "<c:1|2147483647,×1000[-,1,1,1]>", 9, "1|1000|1000000|1000000000|"},
    {"repeatEachAndZeros", "<c:1|4,×2[-,1,2,3]>", 9, "001|001|002|002|004|004|"},
};
INSTANTIATE_TEST_SUITE_P(Growth, CounterKinds, testing::ValuesIn(kGrowth),
                         [](const auto &info) { return std::string(info.param.name); });

struct KindErrorCase {
    const char *name;
    const char *templateText;
    const char *message;
};

std::ostream &operator<<(std::ostream &out, const KindErrorCase &c) {
    return out << c.name;
}

class KindErrors : public testing::TestWithParam<KindErrorCase> {};

// A bad field names its tag and what is wrong; the run gives no lines.
TEST_P(KindErrors, nameTheFieldAndTheReason) {
    const KindErrorCase &c = GetParam();
    tally::GenerationParams params;
    params.templateText = c.templateText;
    tally::NullRunControl control;
    // runGeneration must throw FieldError: if it returns, the test fails, and any other exception
    // escapes and fails it too.
    try {
        tally::runGeneration(params, control);
        FAIL() << "no error";
    } catch (const tally::FieldError &error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

// Character places count characters, not bytes, from 1 up to the tag's last character. factorOne's
// tag is 19 characters even though × takes two bytes, and the 42 of noSuchDay covers its whole
// tag. Formula errors also give the character inside the formula, and errors found on a value name
// the line and v.
const KindErrorCase kErrors[] = {
    {"noSuchDay", "<c:date(2026-02-29|2026-03-01,1d)[-,1,1,]>",
     "tag 1 (characters 1-42), from: \"2026-02-29\" cannot be used: not a date written "
     "2026-01-31 or 2026-01-31 08:30, years 1 to 9999"},
    {"badTime", "<c:time(08:00|24:00,1h)[-,1,1,]>",
     "tag 1 (characters 1-32), to: \"24:00\" cannot be used: not a time written 08:30 or "
     "08:30:15"},
    {"stepWithoutUnit", "<c:date(2026-01-01|2026-03-01,1)[-,1,1,]>",
     "tag 1 (characters 1-41), step: \"1\" cannot be used: not a whole number 1 or more and a "
     "unit: d, w, m, y, wd, h, min or s"},
    {"timeByDays", "<c:time(08:00|10:00,1d)[-,1,1,]>",
     "tag 1 (characters 1-32), step: \"1d\" cannot be used: a time steps in h, min or s"},
    {"openQuote", "<c:date(2026-01-01|2026-01-02,1d)[-,1,1,'d]>",
     "tag 1 (characters 1-44), format: \"'d\" cannot be used: a quote ' is not closed"},
    {"missingBar", "<c:date(2026-01-01,1d)[-,1,1,]>",
     "tag 1 (characters 1-31), to: missing (looked for \"|\")"},
    {"missingBlock", "<c:date(2026-01-01|2026-01-02,1d)>",
     "tag 1 (characters 1-34), mark: missing (looked for \"[\")"},
    {"missingFormatComma", "<c:date(2026-01-01|2026-01-02,1d)[-,1,1]>",
     "tag 1 (characters 1-41), zeros: missing (looked for \",\")"},
    {"formulaDoesNotRead", "<c:expr(1|4,1;v*)[-,1,1,1]>",
     "tag 1 (characters 1-27), formula: \"v*\" cannot be used: Unexpected end of expression "
     "(character 4)"},
    {"unknownName", "<c:expr(1|4,1;w+1)[-,1,1,1]>",
     "tag 1 (characters 1-28), formula: \"w+1\" cannot be used: Unexpected token \"w\" found "
     "(character 1)"},
    {"divisionByZero", "<c:expr(1|4,1;1/(v-2))[-,1,1,1]>",
     "tag 1 (characters 1-32), formula: \"1/(v-2)\" cannot be used: a division by zero or a "
     "result too large on line 2 (v = 2)"},
    {"notANumber", "<c:expr(1|4,1;sqrt(-v))[-,1,1,1]>",
     "tag 1 (characters 1-33), formula: \"sqrt(-v)\" cannot be used: the result is not a number "
     "on line 1 (v = 1)"},
    {"overflow", "<c:expr(1|4,1;10^(v*5))[-,1,1,1]>",
     "tag 1 (characters 1-33), formula: \"10^(v*5)\" cannot be used: the result is past 2^53 "
     "on line 4 (v = 4)"},
    {"noFormula", "<c:expr(1|4,1)[-,1,1,1]>",
     "tag 1 (characters 1-24), formula: missing (looked for \";\")"},
    {"factorOne", "<c:1|8,×1[-,1,1,1]>",
     "tag 1 (characters 1-19), step: \"×1\" cannot be used: a growing step is × and a whole "
     "number 2 or more"},
    {"unknownList", "<c:list(mon)[-,1]>",
     "tag 1 (characters 1-18), items: \"mon\" cannot be used: not a ready list: months, "
     "months-short, weekdays, weekdays-short, each also with -ru"},
};
INSTANTIATE_TEST_SUITE_P(Tags, KindErrors, testing::ValuesIn(kErrors),
                         [](const auto &info) { return std::string(info.param.name); });

struct EstimateCase {
    const char *name;
    const char *templateText;
    int lineCount;
};

std::ostream &operator<<(std::ostream &out, const EstimateCase &c) {
    return out << c.name;
}

class KindEstimates : public testing::TestWithParam<EstimateCase> {};

// One pass of a stopping tag is exactly the lines its run keeps, and the count without a run
// agrees with the run.
TEST_P(KindEstimates, matchRealRuns) {
    const EstimateCase &c = GetParam();
    const std::int32_t estimate = tally::estimateLineCount(c.templateText, "<c", ">");
    tally::GenerationParams params;
    params.templateText = c.templateText;
    // The run is allowed 50 lines more than the estimate, so only the tags themselves can stop it;
    // its line count must then equal the estimate exactly.
    params.lineCount = std::to_string(estimate + 50);
    tally::NullRunControl control;
    const auto run = tally::runGeneration(params, control);
    EXPECT_EQ(static_cast<std::int64_t>(run->lineCount()), estimate);
    EXPECT_EQ(estimate, c.lineCount);
    // certainLineCount may give no value for a template, and is compared only when it does.
    const auto certain = tally::certainLineCount(params);
    if (certain) {
        EXPECT_EQ(*certain, estimate);
    }
}

const EstimateCase kEstimates[] = {
    {"months", "<c:date(2026-01-31|2026-12-31,1m)[-,1,1,]>", 12},
    {"workdaysOfAYear", "<c:date(2026-01-01|2026-12-31,1wd)[-,1,1,]>", 261},
    {"quarterHoursOfADay", "a<c:time(00:00|23:59,15min)[-,1,1,]>", 96},
    {"startAndRepeat", "a<c:date(2026-01-01|2026-01-10,3d)[-,5,2,]>", 12},
    {"backwards", "<c:date(2026-12-31|2026-01-01,1w)[-,1,1,]>", 53},
    {"growth", "<c:1|1000000,×10[-,1,1,1]>", 7},
    {"growthDown", "<c:1000|1,×3[-,1,2,1]>", 14},
    {"formula", "<c:expr(1|9,2;v*v)[-,1,1,1]>", 5},
    {"namedList", "<c:list(weekdays-ru)[-,1]>", 7},
    {"mixed", "<c:list(months)[-,1]> <c:date(2026-01-01|2026-01-20,1d)[-,1,1,d]>", 20},
};
INSTANTIATE_TEST_SUITE_P(Tags, KindEstimates, testing::ValuesIn(kEstimates),
                         [](const auto &info) { return std::string(info.param.name); });

// Texts that read as the new kinds were bad fields before; these near-misses stay what they
// were: a list, or a number counter with its own error.
TEST(CounterKinds, nearMissesKeepTheirOldMeaning) {
    // Items that merely contain date( or begin with add still read as an add list: the text comes
    // out as items, not as dates.
    EXPECT_EQ(generated("<c:add(date(1|2,1d))[-,1]>", 9), "date(1|2|1d|");
    EXPECT_EQ(generated("<c:addlist(a)[-,1]>", 9), "a|");
    tally::GenerationParams params;
    // A step of x with no number after it is not a growing step, so the run still ends with
    // NotWholeNumber.
    params.templateText = "<c:1|5,x[-,1,1,1]> <c:Date(2026-01-01|2026-01-02,1d)[-,1,1,]>";
    tally::NullRunControl control;
    try {
        tally::runGeneration(params, control);
        FAIL();
    } catch (const tally::FieldError &error) {
        EXPECT_EQ(error.problemKind(), tally::FieldProblem::NotWholeNumber);
    }
}

} // namespace
