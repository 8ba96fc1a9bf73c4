#pragma once

#include "run_error.h"

#include <optional>
#include <string>

namespace tally::app {

// Why a run ended without a result, as the worker caught it.
struct RunFailure {
    enum class Kind { Field, TooLarge, OutOfMemory, Other };

    RunFailure() = default;
    RunFailure(Kind kind, tally::FieldId field, std::string text, std::string what)
        : kind(kind), field(field), text(std::move(text)), what(std::move(what)) {}

    Kind kind = Kind::Other;
    tally::FieldId field{}; // the field of a field error
    std::string text;       // the text found in that field
    std::string what;       // the error's own description
    tally::FieldProblem problem = tally::FieldProblem::NotWholeNumber;
    std::string lookedFor;                  // the delimiter a missing field was looked for with
    std::optional<tally::TagPlace> tag;     // the tag a tag field belongs to
    std::string reason;                     // why a pattern was refused, in English
    std::optional<tally::FieldPlace> place; // the characters of a refused pattern concerned
};

// Everything a field error says, for a message in the interface language.
RunFailure fieldFailure(const tally::FieldError &error);

} // namespace tally::app
