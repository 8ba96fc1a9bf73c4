#pragma once

#include "counter_fields.h"
#include "turning_legs.h"
#include "zero_fill.h"

#include <cstdint>
#include <string>

namespace tally {

// The field names one Update counter reports its errors under, and the notations its zeros
// field takes: the Find counter's text is searched for, so it stays decimal.
struct UpdateCounterNames {
    FieldId from;
    FieldId to;
    FieldId step;
    FieldId zeros;
    FieldId repeat;
    ZeroFill::Notations notations;
};

extern const UpdateCounterNames kFindCounterNames;
extern const UpdateCounterNames kReplaceCounterNames;

// One of the two counters of an Update run. Its fields are read lazily: from, to and repeat
// each when the run reads them, the step at the counter's first move and the zeros at its
// first text. The move and the countdown are separate because the run interleaves them
// across the two counters.
class UpdateCounter {
public:
    UpdateCounter(const CounterFields &fields, const UpdateCounterNames &names);

    void readFrom();
    void readTo();
    void readRepeat();
    // Converts every field the counter could read, as its run would.
    void checkFields() const;

    // The current value as text, rebuilt only after a move.
    const std::string &text();

    // Moves when the countdown is due. False when a NoRepeat end stops the run.
    bool moveIfDue();
    void runDownRepeat();
    // A restart line: from again, on the first leg, with a full countdown.
    void restart();

private:
    const CounterFields &m_fields;
    const UpdateCounterNames &m_names;
    TurningLegs m_legs;
    std::int64_t m_to = 0;
    std::int64_t m_repeat = 0;
    std::int64_t m_countdown = 0;
    std::int64_t m_step = 0;
    bool m_stepRead = false;
    ZeroFill m_zeros;
    std::string m_text;
    bool m_textCurrent = false;
};

} // namespace tally
