#include "working_set.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void trimWorkingSet() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
