#pragma once

#include "counter_fields.h"

#include <cstddef>

namespace tally {

// At most the bytes a panel counter's numbers take on `lines` lines, for the room of a result,
// where too much is memory written for nothing and too little a copy of the whole result as
// it grows. `startsAgain`: the counter may go back to From during the run (Reset at break,
// Restart at). Exact for the usual decimal counter rising from 0 or more; for any other a
// guess, the digits of the line count on every line.
std::size_t counterTextBytes(const CounterFields &counter, std::size_t lines, bool startsAgain);

} // namespace tally
