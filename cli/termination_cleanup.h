#pragma once

namespace tally::cli {

// SIGINT, SIGTERM and SIGHUP remove the temporary file of an in-place run before the program
// ends as the signal says (a shell then reports 130, 143 or 129). A signal the program was
// started with ignored (nohup) stays ignored. SIGXFSZ is ignored, so that a write past the
// file-size limit fails with its message and status 1 instead of killing the program silently.
void installTerminationCleanup();

} // namespace tally::cli
