/*
 * Returns freed heap to the system through glibc's malloc_trim; elsewhere nothing.
 */
#include "working_set.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tally::app {

void trimWorkingSet() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace tally::app
