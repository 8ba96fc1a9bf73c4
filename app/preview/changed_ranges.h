#pragma once

#include <QList>
#include <QString>

namespace tally::app {

// Characters of a line, UTF-16 offsets from `begin` to one past the last.
struct MarkedRange {
    int begin = 0;
    int end = 0;
    friend bool operator==(const MarkedRange &, const MarkedRange &) = default;
};

// Each changed piece of a line on its own, so that every replaced match shows marked with the
// text between matches left plain: the lines are compared as runs of digits and single other
// characters, and what the two have in common in that order stays unmarked. Lines too long to
// compare that way get the one changed span.
struct ChangedRanges {
    QList<MarkedRange> before;
    QList<MarkedRange> after;
};

ChangedRanges changedRanges(const QString &before, const QString &after);

} // namespace tally::app
