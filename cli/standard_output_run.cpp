#include "standard_output_run.h"

#include <cstdio>

namespace tally::cli {

void StandardOutputRun::finish(const std::string &summary) {
    m_output.close();
    m_progress.clear();
    std::fprintf(stderr, "%s\n", summary.c_str());
}

} // namespace tally::cli
