#pragma once

#include "counter_fields.h"
#include "replace_operation.h"

#include <string>

class QComboBox;
class QLineEdit;

// What the pages' fields mean to an operation: each page captures its own fields through these.

std::string fieldText(const QLineEdit &field);

// The end-mode and numbering lists show their modes in this order; a list with nothing
// chosen counts as its first item.
tally::CounterEndMode counterEndMode(const QComboBox &list);
tally::NumberingMode numberingMode(const QComboBox &list);

struct CounterControls {
    const QLineEdit &from;
    const QLineEdit &to;
    const QLineEdit &step;
    const QComboBox &endMode;
    const QLineEdit &zeros;
    const QLineEdit &repeat;
};

tally::CounterFields counterFields(const CounterControls &controls);
