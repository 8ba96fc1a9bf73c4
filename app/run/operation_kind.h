#pragma once

namespace tally::app {

// The four operations in the order the window lists them.
enum class Operation { Generate, Insert, Replace, Update };

inline constexpr int kOperationCount = 4;

} // namespace tally::app
