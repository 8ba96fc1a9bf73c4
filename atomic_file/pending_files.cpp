/*
 * Tracks up to eight paths in a process-wide slot table that a signal handler walks without locks.
 * Each slot goes Free, then Filling, then Held through an atomic state, and removeAll unlinks only
 * the Held ones. TerminationSignalsHeld blocks SIGINT, SIGTERM and SIGHUP on this thread until it
 * is destroyed.
 */
#include "pending_files.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace tally::atomic {

namespace {

constexpr int kSlots = 8;

enum SlotState : int { kFree, kFilling, kHeld };

struct Slot {
    std::atomic<int> state{kFree};
    char path[PATH_MAX] = {};
};

Slot g_slots[kSlots];

} // namespace

bool PendingFiles::add(const std::string &path) {
    // The copy takes the terminating NUL too, so the longest path accepted is PATH_MAX - 1 bytes.
    if (path.size() >= PATH_MAX)
        return false;
    for (Slot &slot : g_slots) {
        int expected = kFree;
        // Claiming the slot as Filling keeps two adds off the same slot. It also keeps removeAll
        // from unlinking a half-copied path.
        if (!slot.state.compare_exchange_strong(expected, kFilling))
            continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        // Held is published only after the whole string is copied, so a reader that sees Held sees
        // a complete path.
        slot.state.store(kHeld);
        return true;
    }
    return false;
}

void PendingFiles::drop(const std::string &path) {
    for (Slot &slot : g_slots) {
        if (slot.state.load() == kHeld && path == slot.path) {
            slot.state.store(kFree);
            return;
        }
    }
}

void PendingFiles::removeAll() noexcept {
    for (Slot &slot : g_slots) {
        if (slot.state.load() == kHeld)
            ::unlink(slot.path);
    }
}

TerminationSignalsHeld::TerminationSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &m_previous);
}

TerminationSignalsHeld::~TerminationSignalsHeld() {
    pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
}

} // namespace tally::atomic
