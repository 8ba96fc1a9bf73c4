/*
 * Installs handlers that remove pending temporary files on SIGINT, SIGTERM and SIGHUP, then end
 * the program by that same signal.
 */
#include "termination_cleanup.h"

#include "pending_files.h"

#include <csignal>

namespace tally::cli {

namespace {

extern "C" void removePendingAndEnd(int signal) {
    atomic::PendingFiles::removeAll();
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    // The default action is restored first, so the re-raised signal ends the program instead of
    // entering this handler again.
    sigaction(signal, &standard, nullptr);
    // Delivered once the handler returns and the signal is no longer blocked.
    raise(signal);
}

} // namespace

void installTerminationCleanup() {
    std::signal(SIGXFSZ, SIG_IGN);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
            continue;
        struct sigaction cleanup {};
        cleanup.sa_handler = removePendingAndEnd;
        sigemptyset(&cleanup.sa_mask);
        // All three signals are blocked while the handler runs, so a second one cannot interrupt
        // the removal.
        for (int other : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&cleanup.sa_mask, other);
        sigaction(signal, &cleanup, nullptr);
    }
}

} // namespace tally::cli
