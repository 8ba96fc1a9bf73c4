/*
 * Ends a run: the output is closed and the progress wiped, and only then does the summary go to
 * standard error.
 */
#include "standard_output_run.h"

#include <cstdio>

namespace tally::cli {

void StandardOutputRun::close() {
    m_output.close();
    m_progress.clear();
}

void StandardOutputRun::finish(const std::string &summary) {
    close();
    std::fprintf(stderr, "%s\n", summary.c_str());
}

} // namespace tally::cli
