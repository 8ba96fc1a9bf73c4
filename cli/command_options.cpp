#include "command_options.h"

#include <map>

namespace tally::cli {

namespace {

const std::map<std::string, CounterEndMode> kEndModes{{"norepeat", CounterEndMode::NoRepeat},
                                                      {"repeat", CounterEndMode::Repeat},
                                                      {"inversion", CounterEndMode::Inversion}};

const std::map<std::string, NumberingMode> kNumberingModes{{"once", NumberingMode::Once},
                                                           {"column", NumberingMode::InColumn},
                                                           {"row", NumberingMode::InRow}};

template <typename Mode> std::string nameOf(const std::map<std::string, Mode> &names, Mode mode) {
    for (const auto &[name, value] : names) {
        if (value == mode)
            return name;
    }
    return {};
}

template <typename Mode>
CLI::Option *addModeOption(CLI::App &command, const std::string &name, Mode &target,
                           const std::map<std::string, Mode> &names, const std::string &meaning,
                           const std::string &choices) {
    return command.add_option(name, target, meaning)
        ->transform(CLI::CheckedTransformer(names))
        ->option_text(choices + "=" + nameOf(names, target));
}

} // namespace

CLI::Option *addTextOption(CLI::App &command, const std::string &name, std::string &target,
                           const std::string &meaning) {
    return command.add_option(name, target, meaning)->default_str('"' + target + '"');
}

CLI::Option *addEndModeOption(CLI::App &command, const std::string &name, CounterEndMode &target,
                              const std::string &meaning) {
    return addModeOption(command, name, target, kEndModes, meaning, "norepeat|repeat|inversion");
}

CLI::Option *addNumberingOption(CLI::App &command, NumberingMode &target) {
    return addModeOption(command, "--numbering", target, kNumberingModes,
                         "once: one match a line; column: every match of a line, one number; "
                         "row: every match, the next number",
                         "once|column|row");
}

void addCounterOptions(CLI::App &command, const std::string &prefix, CounterFields &fields,
                       const std::string &whose) {
    addTextOption(command, "--" + prefix + "from", fields.from, "first value of " + whose);
    addTextOption(command, "--" + prefix + "to", fields.to, "end value of " + whose);
    addTextOption(command, "--" + prefix + "step", fields.step, "step of " + whose);
    addEndModeOption(command, "--" + prefix + "mode", fields.mode,
                     "at the end " + whose + " stops, starts again or turns back");
    addTextOption(command, "--" + prefix + "zeros", fields.zeros,
                  "least number of digits of " + whose +
                      "; a letter after the digits picks the notation: d decimal filled with "
                      "blanks (3d: \"  8\"), x/X hexadecimal, o octal, b binary, a/A letters, "
                      "r/R Roman");
    addTextOption(command, "--" + prefix + "repeat", fields.repeat,
                  "on how many lines each value of " + whose + " stands");
}

} // namespace tally::cli
