/*
 * Builds the English messages carried by run errors. A FieldError's message is put together when
 * it is constructed, from the field's name, a shortened and quoted copy of its text, the words for
 * its problem and, when known, its tag's place. badPattern and badValue then replace only the
 * runtime_error part with that message plus a reason. inTag rebuilds an error for a given tag
 * place, going through badValue again so that a BadValue keeps its reason.
 */
#include "run_error.h"

#include "utf8_text.h"

namespace tally {

namespace {

// lookedFor is used only by Missing; the return after the switch covers a value outside the
// enumerators.
std::string problemWords(FieldProblem problem, const std::string &lookedFor) {
    switch (problem) {
    case FieldProblem::NotWholeNumber:
        return "is not a whole number";
    case FieldProblem::NotPlainDigits:
        return "is not a number of plain digits";
    case FieldProblem::NotZerosFormat:
        return "is not digits with an optional format letter (d, x, X, o, b, a, A, r, R)";
    case FieldProblem::FormatLetterRefused:
        return "takes no format letter: the numbers it finds are decimal";
    case FieldProblem::MustNotBeZero:
        return "must not be 0";
    case FieldProblem::Missing:
        return "missing (looked for \"" + lookedFor + "\")";
    case FieldProblem::Empty:
        return "must not be empty";
    case FieldProblem::NotRange:
        return "is not a range A-B or A- of numbers from 1";
    case FieldProblem::BadPattern:
        return "is not a pattern that can be used";
    case FieldProblem::OutOfRange:
        return "is out of range (-2147483648 to 2147483647)";
    case FieldProblem::DigitsOutOfRange:
        return "is out of range (0 to 2147483647)";
    case FieldProblem::TooManyZeros:
        return "is more than 16, the most digits a number is filled to";
    case FieldProblem::BadValue:
        return "cannot be used";
    }
    return "is not valid";
}

// A missing or empty field has no text worth quoting.
bool quotesText(FieldProblem problem) {
    return problem != FieldProblem::Missing && problem != FieldProblem::Empty;
}

// "tag 2 (characters 13-31), step: missing (looked for ",")"; characters count from 1 here.
std::string describe(FieldId field, const std::string &text, FieldProblem kind,
                     const std::string &problem, const std::optional<TagPlace> &tag) {
    std::string description;
    if (tag) {
        // TagPlace counts from 0 with `end` one past the last character, so begin 12 and end 31
        // read as the 1-based, inclusive "characters 13-31".
        description += "tag " + std::to_string(tag->number) + " (characters " +
                       std::to_string(tag->begin + 1) + "-" + std::to_string(tag->end) + "), ";
    }
    description += fieldName(field);
    description += ": ";
    if (quotesText(kind)) {
        description += '"';
        description += shortenedFieldText(text);
        description += "\" ";
    }
    return description + problem;
}

} // namespace

std::string shortenedFieldText(std::string_view text) {
    // The cut counts code points, not bytes, so a multi-byte character is never split; a text of
    // 60 characters or fewer comes back whole and without the ellipsis.
    const std::size_t cut = utf8ByteOffset(text, kQuotedFieldCharacters);
    if (cut == text.size())
        return std::string(text);
    return std::string(text.substr(0, cut)) + "\u2026";
}

// The base is initialised before any member, so describe reads `text` and `lookedFor` before they
// are moved from; m_problem is declared last, so it can read m_problemKind and m_lookedFor.
FieldError::FieldError(FieldId field, std::string text, FieldProblem problem, std::string lookedFor,
                       std::optional<TagPlace> tag)
    : RunError(describe(field, text, problem, problemWords(problem, lookedFor), tag)),
      m_field(field), m_text(std::move(text)), m_problemKind(problem),
      m_lookedFor(std::move(lookedFor)), m_tag(tag),
      m_problem(problemWords(m_problemKind, m_lookedFor)) {}

FieldError FieldError::badPattern(FieldId field, std::string text, std::string reason,
                                  FieldPlace place) {
    // A place one character wide reads in the singular: begin 4 and end 5 give "character 5".
    FieldError error(field, std::move(text), FieldProblem::BadPattern);
    // "search: "a(b" is not a pattern that can be used: missing ) (characters 2-3)"
    const std::string where =
        place.end <= place.begin + 1
            ? "character " + std::to_string(place.begin + 1)
            : "characters " + std::to_string(place.begin + 1) + "-" + std::to_string(place.end);
    // Only the runtime_error part is assigned through the base reference, so the fields the
    // constructor set stay as they are while the message grows by the reason and the place.
    static_cast<RunError &>(error) =
        RunError(std::string(error.what()) + ": " + reason + " (" + where + ")");
    error.m_reason = std::move(reason);
    error.m_place = place;
    return error;
}

FieldError FieldError::badValue(FieldId field, std::string text, std::string reason,
                                std::optional<TagPlace> tag) {
    FieldError error(field, std::move(text), FieldProblem::BadValue, {}, tag);
    // As in badPattern, only the message is replaced; no place is added here.
    static_cast<RunError &>(error) = RunError(std::string(error.what()) + ": " + reason);
    error.m_reason = std::move(reason);
    return error;
}

// Kinds other than BadValue are rebuilt by the constructor from the field, text, kind and
// lookedFor, with the new place.
FieldError FieldError::inTag(const TagPlace &place) const {
    if (m_problemKind == FieldProblem::BadValue)
        return badValue(m_field, m_text, m_reason, place);
    return FieldError(m_field, m_text, m_problemKind, m_lookedFor, place);
}

ResultTooLargeError::ResultTooLargeError() : RunError("the result would be larger than 1 GiB") {}

} // namespace tally
