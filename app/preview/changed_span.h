#pragma once

#include <QString>

// The part of a line a run changed: what stays in front of it and behind it is the same in
// the line before and after.
struct ChangedSpan {
    int sameFront = 0;
    int sameBack = 0;
};

ChangedSpan changedSpan(const QString &before, const QString &after);
