#pragma once

namespace tally {

// What a counter does when its next value would pass its end.
enum class CounterEndMode { NoRepeat, Repeat, Inversion };

// How many matches of a line a Replace or Update run numbers, and with which values.
enum class NumberingMode { Once, InColumn, InRow };

} // namespace tally
