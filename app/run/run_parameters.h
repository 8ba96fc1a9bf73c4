#pragma once

#include "counter_fields.h"
#include "replace_operation.h"

#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tally::app {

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

// The fields the three line operations share: where in the line, and the added text.
struct PlaceControls {
    const QLineEdit &position;
    const QLineEdit &afterText;
    const QLineEdit &skip;
    const QLineEdit &addText;
    const QCheckBox &addEnabled;
};

bool isChecked(const QCheckBox &box);

template <class Params>
void readPlaceAndAddText(Params &params, const PlaceControls &controls, const std::string &addTag) {
    params.position = fieldText(controls.position);
    params.afterText = fieldText(controls.afterText);
    params.skip = fieldText(controls.skip);
    params.addText = fieldText(controls.addText);
    params.addEnabled = isChecked(controls.addEnabled);
    params.addTag = addTag;
}

} // namespace tally::app
