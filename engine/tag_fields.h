#pragma once

#include "counter_notation.h"
#include "counter_tag.h"
#include "run_error.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tally {

// Conversion of the fields of a tag. A bad field is a FieldError with its tag's place; a field
// that a missing delimiter spoiled (its own, or the one that should have ended it) is reported
// as that delimiter.
std::int32_t tagNumber(const CounterTagText &tag, CounterField field);
std::int32_t tagPlainNumber(const CounterTagText &tag, CounterField field);
CounterFormat tagCounterFormat(const CounterTagText &tag);
// The factor of a step written "×F", "xF" or "*F", F a whole number 2 or more; nothing for a
// step written otherwise.
std::optional<std::int32_t> tagGrowthFactor(const CounterTagText &tag);
std::int32_t listStartLine(const ListTagText &tag);
std::vector<std::string_view> listItems(const ListTagText &tag);

// The error of the first delimiter missing from the tag; the tag must have a gap.
[[noreturn]] void throwTagGap(const CounterTagText &tag);

// An error about a field whose text converts but cannot be used.
FieldError tagFieldError(const CounterTagText &tag, CounterField field, FieldProblem problem);

} // namespace tally
