/*
 * Counts how many characters two lines share at the front, then at the back, so that the changed
 * middle lies between the two counts.
 */
#include "changed_span.h"

#include <algorithm>

ChangedSpan changedSpan(const QString &before, const QString &after) {
    const int shorter = static_cast<int>(std::min(before.size(), after.size()));
    ChangedSpan span;
    while (span.sameFront < shorter && before.at(span.sameFront) == after.at(span.sameFront))
        ++span.sameFront;
    // The back count stops at what the front left, so the two never overlap: "ab" against "abab"
    // gives front 2 and back 0.
    const int rest = shorter - span.sameFront;
    while (span.sameBack < rest && before.at(before.size() - 1 - span.sameBack) ==
                                       after.at(after.size() - 1 - span.sameBack))
        ++span.sameBack;
    return span;
}
