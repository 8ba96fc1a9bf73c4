#pragma once

// The four operations in the order the window lists them.
enum class Operation { Generate, Insert, Replace, Update };

inline constexpr int kOperationCount = 4;
