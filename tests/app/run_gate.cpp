/*
 * Gives tests a gate at each of three run points: hold and watch install pass as the run's point
 * watcher and arm a point, threads reaching an armed point count their arrival and wait while it
 * is held, and open disarms it and wakes them. All point state shares one mutex and condition
 * variable.
 */
#include "run_gate.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>

using namespace tally::app;

namespace RunGate {

namespace {

struct PointState {
    bool watched = false;
    bool held = false;
    int arrivals = 0;
};

constexpr std::size_t kPoints = 3;

std::mutex g_mutex;
std::condition_variable g_changed;
std::array<PointState, kPoints> g_points;
// Lets pass return without taking the mutex while no point is watched.
std::atomic<int> g_watchedPoints{0};

PointState &stateOf(Point point) {
    return g_points[static_cast<std::size_t>(point)];
}

// On the run's threads: waits here while a test holds the point.
void pass(Point point) {
    if (g_watchedPoints.load(std::memory_order_acquire) == 0)
        return;
    std::unique_lock lock(g_mutex);
    PointState &state = stateOf(point);
    if (!state.watched)
        return;
    ++state.arrivals;
    g_changed.notify_all();
    // open clears held and notifies, which wakes the threads waiting here.
    g_changed.wait(lock, [&] { return !state.held; });
}

void startWatching(Point point, bool held) {
    setRunPointWatcher(pass);
    const std::lock_guard lock(g_mutex);
    PointState &state = stateOf(point);
    if (!state.watched)
        g_watchedPoints.fetch_add(1);
    // Rearming zeroes arrivals, so waitUntilReached sees only arrivals after this call.
    state = {true, held, 0};
}

} // namespace

void hold(Point point) {
    startWatching(point, true);
}

void watch(Point point) {
    startWatching(point, false);
}

bool waitUntilReached(Point point, std::chrono::milliseconds timeout) {
    std::unique_lock lock(g_mutex);
    return g_changed.wait_for(lock, timeout, [&] { return stateOf(point).arrivals > 0; });
}

void open(Point point) {
    const std::lock_guard lock(g_mutex);
    PointState &state = stateOf(point);
    if (state.watched)
        g_watchedPoints.fetch_sub(1);
    state = {};
    g_changed.notify_all();
}

} // namespace RunGate
