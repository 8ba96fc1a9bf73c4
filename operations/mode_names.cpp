/*
 * Lists the command-line names of the end modes and numbering modes.
 */
#include "mode_names.h"

namespace tally {

const std::vector<std::pair<std::string, CounterEndMode>> &endModeNames() {
    // A function-local static, built on first call and shared by every caller; modeName falls back
    // to its first entry.
    static const std::vector<std::pair<std::string, CounterEndMode>> names{
        {"norepeat", CounterEndMode::NoRepeat},
        {"repeat", CounterEndMode::Repeat},
        {"inversion", CounterEndMode::Inversion}};
    return names;
}

const std::vector<std::pair<std::string, NumberingMode>> &numberingModeNames() {
    static const std::vector<std::pair<std::string, NumberingMode>> names{
        {"once", NumberingMode::Once},
        {"column", NumberingMode::InColumn},
        {"row", NumberingMode::InRow}};
    return names;
}

} // namespace tally
