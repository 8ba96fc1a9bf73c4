#pragma once

#include "run_points.h"

#include <chrono>

using namespace tally::app;

// Holds the threads of a run at the points they pass, so that a test acts while a thread
// stands exactly there.
namespace RunGate {

using Point = RunPoint;

// `hold` stops every thread that comes to the point from now on; `watch` only
// counts them. `waitUntilReached` waits for the first since then; `open` lets all go on and
// stops watching the point.
void hold(Point point);
void watch(Point point);
bool waitUntilReached(Point point, std::chrono::milliseconds timeout = std::chrono::seconds(30));
void open(Point point);

} // namespace RunGate
