#pragma once

#include "field_id.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tally {

// Any reason a run ends without a result, other than a stop request.
class RunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What is wrong with a field's text, for a caller that words it in its own language.
enum class FieldProblem {
    NotWholeNumber,      // not a signed 32-bit decimal
    NotPlainDigits,      // not plain digits within 32 bits
    NotZerosFormat,      // not digits with at most one trailing format letter
    FormatLetterRefused, // a format letter in a zeros field that must stay decimal
    MustNotBeZero,
    Missing, // a delimiter of the tag was not found: lookedFor() names it
    Empty,
    NotRange,         // not "A-B" or "A-" with 1 <= A <= B
    BadPattern,       // a pattern that does not compile or is not supported: reason() says why
    OutOfRange,       // a whole number (NotWholeNumber's form) past 32 bits
    DigitsOutOfRange, // plain digits (NotPlainDigits' form) past 32 bits
    TooManyZeros,     // a fill wider than kMaxZeroFill digits
    BadValue,         // a date, step, format or formula that cannot be used: reason() says why
};

// Where a tag stands in the template: its number (1 for the first) and its characters, code
// points counted from 0, `end` one past its last character.
struct TagPlace {
    std::size_t number = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Characters of a field's own text, code points counted from 0, `end` one past the last.
struct FieldPlace {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// A parameter text the run could not use: the field, the text found there (empty for a missing
// field), and for a tag field the place of its tag.
class FieldError : public RunError {
public:
    FieldError(FieldId field, std::string text, FieldProblem problem, std::string lookedFor = {},
               std::optional<TagPlace> tag = std::nullopt);

    FieldId fieldId() const { return m_field; }
    // The field's English name, as the message says it ("from", "step", "zeros", ...).
    std::string field() const { return std::string(fieldName(m_field)); }
    const std::string &text() const { return m_text; }
    // What is wrong, in plain English words.
    const std::string &problem() const { return m_problem; }
    FieldProblem problemKind() const { return m_problemKind; }
    // The delimiter a Missing field was looked for with.
    const std::string &lookedFor() const { return m_lookedFor; }
    const std::optional<TagPlace> &tag() const { return m_tag; }

    // Why a BadPattern field was refused, in plain English words, and where in the field.
    const std::string &reason() const { return m_reason; }
    const std::optional<FieldPlace> &place() const { return m_place; }

    // The same error, reported for the tag at `place`.
    FieldError inTag(const TagPlace &place) const;

    static FieldError badPattern(FieldId field, std::string text, std::string reason,
                                 FieldPlace place);
    // "tag 1 (characters 1-30), step: "3q" cannot be used: not a number and a unit (d, m, ...)"
    static FieldError badValue(FieldId field, std::string text, std::string reason,
                               std::optional<TagPlace> tag);

private:
    FieldId m_field;
    std::string m_text;
    FieldProblem m_problemKind;
    std::string m_lookedFor;
    std::optional<TagPlace> m_tag;
    std::string m_reason;
    std::optional<FieldPlace> m_place;
    std::string m_problem;
};

// How much of a field's text a message quotes: a longer text is cut there and ends in "…", so
// a 60 KB field still makes a readable one-line message.
constexpr std::size_t kQuotedFieldCharacters = 60;
std::string shortenedFieldText(std::string_view text);

// The result would not fit the memory budget of a run.
class ResultTooLargeError : public RunError {
public:
    ResultTooLargeError();
};

} // namespace tally
