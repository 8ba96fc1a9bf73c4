/*
 * Turns the pages' Qt controls into operation fields: line edits as UTF-8 text, check boxes as
 * flags, list choices as mode values.
 */
#include "run_parameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace tally::app {

namespace {

// currentIndex is -1 when nothing is chosen; clamping to 0 makes that the first item.
int chosenItem(const QComboBox &list) {
    return std::max(0, list.currentIndex());
}

} // namespace

std::string fieldText(const QLineEdit &field) {
    return field.text().toStdString();
}

bool isChecked(const QCheckBox &box) {
    return box.isChecked();
}

tally::CounterEndMode counterEndMode(const QComboBox &list) {
    // Any index past 2 also falls to the default, NoRepeat.
    switch (chosenItem(list)) {
    case 1:
        return tally::CounterEndMode::Repeat;
    case 2:
        return tally::CounterEndMode::Inversion;
    default:
        return tally::CounterEndMode::NoRepeat;
    }
}

tally::NumberingMode numberingMode(const QComboBox &list) {
    switch (chosenItem(list)) {
    case 1:
        return tally::NumberingMode::InColumn;
    case 2:
        return tally::NumberingMode::InRow;
    default:
        return tally::NumberingMode::Once;
    }
}

// The values go in the order CounterFields takes them: from, to, step, end mode, zeros, repeat.
tally::CounterFields counterFields(const CounterControls &controls) {
    return {fieldText(controls.from),  fieldText(controls.to),
            fieldText(controls.step),  counterEndMode(controls.endMode),
            fieldText(controls.zeros), fieldText(controls.repeat)};
}

} // namespace tally::app
