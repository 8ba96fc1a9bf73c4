#include "working_set.h"

#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void trimWorkingSet() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void releaseInBackground(std::shared_ptr<const void> text) {
    QThreadPool::globalInstance()->start([text = std::move(text)]() mutable { text.reset(); });
}
