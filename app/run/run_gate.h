#pragma once

#include <chrono>

// Named points that the threads of a run pass on their way. A test may hold a point, so that
// it acts (Stop, Undo, another run) while a thread stands exactly there, whatever the
// machine's speed; passing a point nobody watches costs one atomic read.
namespace RunGate {

enum class Point {
    Running,  // a worker is about to run its operation
    Building, // a worker is about to make the editor document its lines go into
    Reported, // a worker has sent its result or failure and is about to end
};

// On the run's threads: waits here while a test holds the point.
void pass(Point point);

// For tests. `hold` stops every thread that comes to the point from now on; `watch` only
// counts them. `waitUntilReached` waits for the first since then; `open` lets all go on and
// stops watching the point.
void hold(Point point);
void watch(Point point);
bool waitUntilReached(Point point, std::chrono::milliseconds timeout = std::chrono::seconds(30));
void open(Point point);

} // namespace RunGate
