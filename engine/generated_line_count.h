#pragma once

#include "generation_run.h"

#include <cstdint>
#include <optional>

namespace tally {

// How many lines a Generate run of these parameters makes, worked out from its tags without
// running it; nothing where only a run can tell (a bad field, a line break inside a tag, a
// template of tags alone with a list that may show an empty item, a counter that turns back
// near the end of the 32-bit range).
std::optional<std::int64_t> certainLineCount(const GenerationParams &params);

} // namespace tally
