/*
 * Moves a counter value by one step between its two leg ends and chooses what happens when the
 * value passes the end: stop, restart from From, or turn back.
 */
#include "turning_legs.h"

#include "counter_range.h"

#include <utility>

namespace tally {

bool TurningLegs::move(std::int64_t step, CounterEndMode mode) {
    const bool rising = legStart < legEnd;
    value += rising ? step : -step;
    const bool passed = rising ? value > legEnd : value < legEnd;
    if (!passed && !outsideCounterRange(value))
        return true;
    switch (mode) {
    case CounterEndMode::NoRepeat:
        return false;
    case CounterEndMode::Repeat:
        value = from;
        return true;
    case CounterEndMode::Inversion:
        std::swap(legStart, legEnd);
        // Example from 1 to 3, step 1: 3 moves to 4, which has passed, and turns back to 2, giving
        // 1, 2, 3, 2, 1, 2, 3.
        value += rising ? -2 * step : 2 * step;
        return !outsideCounterRange(value);
    }
    return false;
}

} // namespace tally
