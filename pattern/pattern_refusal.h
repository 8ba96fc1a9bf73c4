#pragma once

#include "run_error.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

// The field error for a pattern the engine refused with `errorCode` over the fragment
// `errorArg`: the reason in plain words, and the characters of the field it concerns.
FieldError refusedPattern(std::string_view pattern, FieldId field, int errorCode,
                          const std::string &errorArg);

// The longest pattern taken, in bytes.
constexpr std::size_t kMostPatternBytes = 4096;

// Throws the field error for what is refused before the engine sees it: a pattern longer than
// kMostPatternBytes, and "\C", which matches one byte of a character.
void refuseBeforeCompiling(std::string_view pattern, FieldId field);

const std::vector<std::string> &patternRefusalReasons();

} // namespace tally
