/*
 * Holds one process-wide watcher that every passed run point calls, when one is set.
 */
#include "run_points.h"

#include <atomic>

namespace tally::app {

namespace {

std::atomic<RunPointWatcher> g_watcher{nullptr};

} // namespace

void setRunPointWatcher(RunPointWatcher watcher) {
    g_watcher.store(watcher, std::memory_order_release);
}

void passRunPoint(RunPoint point) {
    // Acquire pairs with the release store.
    if (const RunPointWatcher watcher = g_watcher.load(std::memory_order_acquire))
        watcher(point);
}

} // namespace tally::app
