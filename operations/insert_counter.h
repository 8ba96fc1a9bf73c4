#pragma once

#include "counter_fields.h"
#include "zero_fill.h"

#include <cstdint>
#include <string>

namespace tally {

// The counter of an Insert run. A From equal to To is constant; rising and falling legs are
// tested one after the other, so an Inversion turn on a rising leg already takes the first
// step down; the repeat countdown runs down on every line that does not end the run.
class InsertCounter {
public:
    // Reads from, to, step and repeat each; the zeros text waits for the first number.
    explicit InsertCounter(const CounterFields &fields);

    void appendText(std::string &out) { m_zeros.appendText(out, m_value); }

    // After a line received a number. False when a NoRepeat end stops the run.
    bool afterNumberedLine();
    // After every line that did not stop the run.
    void runDownRepeat();
    // An empty line with Reset at break.
    void resetToLegStart() { m_value = m_legStart; }
    // A restart line: From again, on the first leg, with a full countdown.
    void restart();

private:
    bool advance();
    // Moves along the current leg; past its end the end mode decides, and an Inversion turn
    // moves the value by `turnBack`. False when the counter ends.
    bool moveOnLeg(std::int64_t move, std::int64_t turnBack);

    std::int64_t m_from;
    std::int64_t m_to;
    std::int64_t m_legStart;
    std::int64_t m_legEnd;
    std::int64_t m_step;
    std::int64_t m_repeat;
    CounterEndMode m_mode;
    ZeroFill m_zeros;
    std::int64_t m_value;
    std::int64_t m_countdown;
};

} // namespace tally
