#pragma once

namespace tally::app {

// Named points that the threads of a run pass on their way. A test build may watch them, so
// that it acts (Stop, Undo, another run) while a thread stands exactly there, whatever the
// machine's speed; the program watches none, and passing a point costs one atomic read.
enum class RunPoint {
    Running,  // a worker is about to run its operation
    Building, // a worker is about to make the editor document its lines go into
    Reported, // a worker has sent its result or failure and is about to end
};

// Called on the run's threads at each point; it may wait there.
using RunPointWatcher = void (*)(RunPoint point);
void setRunPointWatcher(RunPointWatcher watcher);

void passRunPoint(RunPoint point);

} // namespace tally::app
