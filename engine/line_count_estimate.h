#pragma once

#include <cstdint>
#include <string_view>

namespace tally {

// How many lines the template needs so that every tag runs through its values once.
// Throws a FieldError for a field it needs that is not a number, or a step of 0; a need past
// the 32-bit range comes back as the largest 32-bit value. The end tag plays no part in the
// need; given, it ends each tag's place in an error as in a run, else the first "]" does.
std::int32_t estimateLineCount(std::string_view templateText, std::string_view startTag,
                               std::string_view endTag = {});

} // namespace tally
