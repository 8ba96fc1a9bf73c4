#pragma once

#include <memory>

// Gives the memory that large texts occupied back to the system where the platform allows.
void trimWorkingSet();

// Lets go of a large text on another thread, where giving its pages back to the system does
// not hold the event loop.
void releaseInBackground(std::shared_ptr<const void> text);
