#pragma once

// The field groups the line operations' harnesses share, each read in the order its seeds hold
// it, so that a harness lists only its own fields.

#include "counter_fields.h"
#include "counter_modes.h"
#include "fuzz_check.h"

#include <string>

namespace fuzz {

// Where the number goes: position, after text, skip.
template <typename Params> void readPlace(Fields &fields, Params &params) {
    params.position = fields.next(params.position);
    params.afterText = fields.next(params.afterText);
    params.skip = fields.next(params.skip);
}

// The frame of the number: the add text and its tag.
template <typename Params> void readAddText(Fields &fields, Params &params) {
    params.addText = fields.next(params.addText);
    params.addTag = fields.next(params.addTag);
}

// from, to, step, zeros, repeat; the mode comes from the flags.
inline void readCounter(Fields &fields, tally::CounterFields &counter) {
    counter.from = fields.next(counter.from);
    counter.to = fields.next(counter.to);
    counter.step = fields.next(counter.step);
    counter.zeros = fields.next(counter.zeros);
    counter.repeat = fields.next(counter.repeat);
}

inline tally::CounterEndMode endMode(const Fields &fields, const std::string &flags, char repeat,
                                     char inversion) {
    return fields.has(flags, repeat)      ? tally::CounterEndMode::Repeat
           : fields.has(flags, inversion) ? tally::CounterEndMode::Inversion
                                          : tally::CounterEndMode::NoRepeat;
}

// "c" in column, "w" in row, else once.
inline tally::NumberingMode numbering(const Fields &fields, const std::string &flags) {
    return fields.has(flags, 'c')   ? tally::NumberingMode::InColumn
           : fields.has(flags, 'w') ? tally::NumberingMode::InRow
                                    : tally::NumberingMode::Once;
}

} // namespace fuzz
