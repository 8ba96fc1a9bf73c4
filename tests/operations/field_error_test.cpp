/*
 * Checks, through table-driven gtest cases, that Insert, Replace and Update runs raise FieldError
 * for a malformed field only at the moment the run first reads it, and otherwise give their full
 * lines and count. Each FieldCase holds a Run built by insertWith, replaceWith or updateWith.
 * These apply a change lambda to default parameters and then wrap the operation. FieldFailure
 * feeds the case's input through the run and compares either the caught error's field name or the
 * result. A second table, checked by FieldsValid, compares the pre-run validity checks' verdict on
 * zeros texts with an expected flag.
 */
#include "insert_operation.h"
#include "replace_operation.h"
#include "run_error.h"
#include "update_operation.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using tally::FieldError;
using tally::LineText;

// A run fails on a bad field exactly where it first needs it: a field it never needs does not
// fail it, and the run gives its whole result.
using Run = std::function<std::optional<tally::OperationResult>(const LineText &)>;

// One table row. The name doubles as the gtest parameter name. When field is non-empty, only the
// thrown error's field is compared, and output and count are left at their defaults and unused.
struct FieldCase {
    const char *name;
    Run run;
    const char *input;
    const char *field;            // "" when the run succeeds
    const char *output = nullptr; // then its lines
    std::int64_t count = 0;       // and its count
};

// Lets gtest print a case by its name in failure output.
std::ostream &operator<<(std::ostream &out, const FieldCase &c) {
    return out << c.name;
}

class FieldFailure : public testing::TestWithParam<FieldCase> {};

// Exactly one branch decides each case: a normal return must come with an empty field, and a
// FieldError must name the expected field.
TEST_P(FieldFailure, failsWhereTheFieldIsFirstNeeded) {
    const FieldCase &c = GetParam();
    const LineText input = LineText::fromText(c.input);
    try {
        const auto result = c.run(input);
        // Getting here means nothing was thrown, so a case that names a field fails. ASSERT stops
        // before the result checks, which would read an unset output.
        ASSERT_STREQ(c.field, "") << "the run succeeded";
        ASSERT_TRUE(result);
        EXPECT_EQ(result->lines.text(), c.output);
        EXPECT_EQ(result->count, c.count);
    } catch (const FieldError &error) {
        // When a case expected success, c.field is "" and this comparison fails, with the error's
        // message appended. Exceptions of other types are not caught here and fail the test
        // through gtest.
        EXPECT_EQ(error.field(), c.field) << error.what();
    }
}

// A run of `operation` with `params` as `change` leaves them.
template <typename Params, typename Change>
Run runWith(std::optional<tally::OperationResult> (*operation)(const Params &, const LineText &,
                                                               tally::RunControl &),
            Params params, Change change) {
    // The change is applied once, when the table is built, to this by-value copy. The lambda then
    // captures the changed copy, so every call runs with the same params.
    change(params);
    return [operation, params](const LineText &input) {
        // A fresh NullRunControl for each call, since the operation takes it by non-const
        // reference.
        tally::NullRunControl control;
        return operation(params, input, control);
    };
}

template <typename Change> Run insertWith(Change change) {
    // Insert starts from default InsertParams, so only the changed field differs from a default
    // run.
    return runWith(tally::runInsert, tally::InsertParams{}, change);
}

template <typename Change> Run replaceWith(Change change) {
    tally::ReplaceParams params;
    // Replace needs a search text, so every Replace case looks for "1" unless its change sets
    // another.
    params.searchText = std::string("1");
    return runWith(tally::runReplace, params, change);
}

template <typename Change> Run updateWith(Change change) {
    // Update starts from defaults, which on input "1\n" give "20\n" or "14\n", as the successful
    // rows show.
    return runWith(tally::runUpdate, tally::UpdateParams{}, change);
}

using tally::InsertParams;
using tally::ReplaceParams;
using tally::UpdateParams;
using namespace std::string_literals;

// The order of reads is shown by rows with two bad fields. updateStartOrder makes find to and
// replace from bad and expects "replace from", so Update reads replace from first.
// updateReplaceStepBeforeFindStep likewise puts replace step before find step. The zeros rows show
// that a line with nothing to number never reads zeros: "\n\n" passes while "\na\n" fails.
const FieldCase kFieldCases[] = {
    // Insert and Replace read their number fields at the start.
    {"insertFromAtStart", insertWith([](InsertParams &p) { p.counter.from = "x"s; }), "", "from"},
    {"insertSkipEvenWithoutAfterText", insertWith([](InsertParams &p) { p.skip = "x"s; }), "",
     "skip"},
    {"insertPositionAtStart", insertWith([](InsertParams &p) { p.position = "1 "s; }), "",
     "position"},
    {"insertPositionUnusedWithAfterText",
     insertWith([](InsertParams &p) { p.position = "x"s, p.afterText = "a"s; }), "a\n", "", "a1\n",
     1},
    {"insertPositionZeroMeansEnd", insertWith([](InsertParams &p) { p.position = "0"s; }), "a\n",
     "", "a1\n", 1},
    {"insertZerosAtFirstNumber", insertWith([](InsertParams &p) { p.counter.zeros = "3y"s; }),
     "\na\n", "zeros"},
    {"insertZerosUnusedWithoutNumber", insertWith([](InsertParams &p) { p.counter.zeros = "3y"s; }),
     "\n\n", "", "\n\n", 0},
    {"replacePositionAtStart", replaceWith([](ReplaceParams &p) { p.position = "x"s; }), "",
     "position"},
    {"replacePositionUnusedWithAfterText", replaceWith([](ReplaceParams &p) {
         // Position is never read because after text is set. With from at 5, the "1" found behind
         // "a" becomes 5.
         p.position = "x"s, p.afterText = "a"s, p.counter.from = "5"s;
     }),
     "a1\n", "", "a5\n", 1},
    {"replaceRepeatAtStart", replaceWith([](ReplaceParams &p) { p.counter.repeat = "x"s; }), "",
     "repeat each"},
    {"replaceZerosAtFirstReplacement",
     replaceWith([](ReplaceParams &p) { p.counter.zeros = "-1"s; }), "2\n1\n", "zeros"},
    {"replaceZerosUnusedWithoutMatch",
     replaceWith([](ReplaceParams &p) { p.counter.zeros = "-1"s; }), "2\n", "", "2\n", 0},
    // Update reads from, to and repeat each at the start in its own order, the rest lazily.
    {"updateStartOrder",
     updateWith([](UpdateParams &p) { p.find.to = "x"s, p.replace.from = "x"s; }), "",
     "replace from"},
    {"updateReplaceToAtStart", updateWith([](UpdateParams &p) { p.replace.to = "x"s; }), "",
     "replace to"},
    {"updateFindRepeatAtStart", updateWith([](UpdateParams &p) { p.find.repeat = "x"s; }), "",
     "find repeat each"},
    {"updatePositionAtFirstLine", updateWith([](UpdateParams &p) { p.position = "x"s; }), "a\n",
     "position"},
    {"updatePositionUnreadWithoutLines", updateWith([](UpdateParams &p) { p.position = "x"s; }), "",
     "", "", 0},
    {"updatePositionUnusedWithAfterText",
     updateWith([](UpdateParams &p) { p.position = "x"s, p.afterText = "a"s; }), "a1\n", "",
     "a20\n", 1},
    {"updateSkipAtFirstLine", updateWith([](UpdateParams &p) { p.skip = "x"s; }), "a\n", "skip"},
    {"updateFindZerosAtFirstSearch", updateWith([](UpdateParams &p) { p.find.zeros = "x"s; }),
     "a\n", "find zeros"},
    {"updateFindZerosTakeNoFormatLetter", updateWith([](UpdateParams &p) { p.find.zeros = "2x"s; }),
     "a\n", "find zeros"},
    {"updateReplaceZerosTakeAFormatLetter",
     updateWith([](UpdateParams &p) { p.replace.zeros = "2x"s; }), "1\n", "", "14\n", 1},
    {"updateFindStepAtFirstMove", updateWith([](UpdateParams &p) { p.find.step = "x"s; }), "1\n",
     "find step"},
    {"updateFindStepUnreadWithoutMatch", updateWith([](UpdateParams &p) { p.find.step = "x"s; }),
     "2\n", "", "2\n", 0},
    {"updateFindStepUnreadWhileRepeating",
     updateWith([](UpdateParams &p) { p.find.step = "x"s, p.find.repeat = "2"s; }), "1\n", "",
     "20\n", 1},
    {"updateReplaceStepBeforeFindStep",
     updateWith([](UpdateParams &p) { p.find.step = "x"s, p.replace.step = "x"s; }), "1\n",
     "replace step"},
    {"updateReplaceZerosAtFirstInsertion",
     updateWith([](UpdateParams &p) { p.replace.zeros = "-2"s; }), "1\n", "replace zeros"},
    {"updateReplaceZerosUnusedWhenDeleting", updateWith([](UpdateParams &p) {
         // With delete mode on, the number is removed rather than written, so replace zeros is
         // never read. The line "1" comes back empty with a count of 1.
         p.replace.zeros = "-2"s, p.deleteMode = true, p.addText = "0 <s> 0"s;
     }),
     "1\n", "", "\n", 1},
    {"updateDeleteCountAtFirstDeletion",
     updateWith([](UpdateParams &p) { p.deleteMode = true, p.addText = "x <s> 0"s; }), "a\n1\n",
     "delete count"},
    {"updateDeleteCountUnusedWithoutMatch",
     updateWith([](UpdateParams &p) { p.deleteMode = true, p.addText = "x <s> 0"s; }), "a\n", "",
     "a\n", 0},
};

// The callback turns each case's name into the gtest parameter name, so names must be unique and
// made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fields, FieldFailure, testing::ValuesIn(kFieldCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The check before a run, which decides whether the command line streams from the first line,
// takes every zeros text the run itself takes, format letters included.
struct ValidityCase {
    // Shown in failure output and used as the parameter name.
    const char *name;
    // Builds fresh params and runs one field check on them.
    std::function<bool()> valid;
    bool expected;
};

// Prints the case by name for gtest.
std::ostream &operator<<(std::ostream &out, const ValidityCase &c) {
    return out << c.name;
}

class FieldsValid : public testing::TestWithParam<ValidityCase> {};

TEST_P(FieldsValid, agreesWithTheRun) {
    // The check's verdict must equal the flag; a mismatch means the check and the run disagree on
    // that zeros text.
    EXPECT_EQ(GetParam().valid(), GetParam().expected);
}

// Unlike runWith, the change runs inside the lambda on fresh default Params at each call, so the
// check sees only what the change sets.
template <typename Params, typename Change>
std::function<bool()> validWith(bool (*check)(const Params &), Change change) {
    return [check, change] {
        Params params;
        change(params);
        return check(params);
    };
}

// Insert takes "x" as a zeros format letter but not "y". Replace takes the letter "R" with no
// width. Update's replace zeros take a letter, while its find zeros take none.
const ValidityCase kValidityCases[] = {
    {"insertHexZeros",
     validWith(tally::insertFieldsValid, [](InsertParams &p) { p.counter.zeros = "4x"s; }), true},
    {"insertOtherLetter",
     validWith(tally::insertFieldsValid, [](InsertParams &p) { p.counter.zeros = "4y"s; }), false},
    {"replaceRomanZeros",
     validWith(tally::replaceFieldsValid, [](ReplaceParams &p) { p.counter.zeros = "R"s; }), true},
    {"updateReplaceLetters",
     validWith(tally::updateFieldsValid, [](UpdateParams &p) { p.replace.zeros = "2a"s; }), true},
    {"updateFindTakesNoLetter",
     validWith(tally::updateFieldsValid, [](UpdateParams &p) { p.find.zeros = "3x"s; }), false},
};

// Cases are named by their name field under the Zeros prefix.
INSTANTIATE_TEST_SUITE_P(Zeros, FieldsValid, testing::ValuesIn(kValidityCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
