#include "line_count_estimate.h"

namespace tally {

std::int32_t estimateLineCount(std::string_view, std::string_view) { return 0; }

} // namespace tally
