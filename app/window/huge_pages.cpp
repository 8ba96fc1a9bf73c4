#include "huge_pages.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <climits>

#include <unistd.h>

namespace tally::app {

namespace {

constexpr char kTunables[] = "GLIBC_TUNABLES";
constexpr char kHugePages[] = "glibc.malloc.hugetlb=1";

bool hugePagesOnRequestOnly() {
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(mode, line) && line.find("[madvise]") != std::string::npos;
}

} // namespace

void startWithHugePages(char **argv) {
#if defined(__GLIBC__)
    const char *tunables = std::getenv(kTunables);
    const std::string current = tunables ? tunables : "";
    if (current.find("glibc.malloc.hugetlb") != std::string::npos || !hugePagesOnRequestOnly())
        return;
    const std::string wanted = current.empty() ? kHugePages : current + ":" + kHugePages;
    if (setenv(kTunables, wanted.c_str(), 1) != 0)
        return;
    // Through the file's own path, not /proc/self/exe: the process is named after the file it
    // runs, and "exe" would hide it from pgrep, top and task managers.
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length > 0) {
        path[length] = '\0';
        execv(path, argv);
    }
    // Not started again: this process goes on as it is, without the tunable in its children.
    if (tunables)
        setenv(kTunables, tunables, 1);
    else
        unsetenv(kTunables);
#else
    (void)argv;
#endif
}

} // namespace tally::app
