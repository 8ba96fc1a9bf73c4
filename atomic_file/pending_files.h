#pragma once

#include <csignal>
#include <string>

namespace tally::atomic {

// The temporary files not yet renamed into place, known to a signal handler so that an
// interrupted run leaves none behind. A few at a time: a run writes one file after another.
class PendingFiles {
public:
    // Takes the path into the list; false when the list is full (the file is then not
    // removed on a signal, but everything else still works).
    static bool add(const std::string &path);
    static void drop(const std::string &path);
    // Removes every file in the list. Async-signal-safe: only unlink and atomics.
    static void removeAll() noexcept;
};

// Keeps the termination signals (SIGINT, SIGTERM, SIGHUP) waiting on this thread while alive,
// so that a file is never made without its entry in the list.
class TerminationSignalsHeld {
public:
    TerminationSignalsHeld();
    ~TerminationSignalsHeld();
    TerminationSignalsHeld(const TerminationSignalsHeld &) = delete;
    TerminationSignalsHeld &operator=(const TerminationSignalsHeld &) = delete;

private:
    sigset_t m_previous;
};

} // namespace tally::atomic
