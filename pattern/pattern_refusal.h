#pragma once

#include "run_error.h"

#include <string>
#include <string_view>
#include <vector>

namespace tally {

// The field error for a pattern the engine refused with `errorCode` over the fragment
// `errorArg`: the reason in plain words, and the characters of the field it concerns.
FieldError refusedPattern(std::string_view pattern, const char *field, int errorCode,
                          const std::string &errorArg);

const std::vector<std::string> &patternRefusalReasons();

} // namespace tally
