#pragma once

namespace tally::app {

// Gives the memory that large texts occupied back to the system where the platform allows.
void trimWorkingSet();

} // namespace tally::app
