#pragma once

namespace tally::app {

// Large texts live in fresh memory, and on a machine where each 4 KiB page costs a fault
// writing them is mostly faulting: 2 MiB pages cut that by far. Where the system offers
// transparent huge pages on request only (the `madvise` mode), the program starts itself
// again with glibc's allocator asking for them (GLIBC_TUNABLES glibc.malloc.hugetlb=1), before
// anything else has run; where they are on always or off, or the variable already names the
// tunable, nothing changes. Returns only when the program goes on in this process.
void startWithHugePages(char **argv);

} // namespace tally::app
