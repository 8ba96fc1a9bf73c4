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
                  "least number of digits of " + whose);
    addTextOption(command, "--" + prefix + "repeat", fields.repeat,
                  "on how many lines each value of " + whose + " stands");
}

void addPartOptions(CLI::App &command, PartOptions &options) {
    command.add_option("--lines", options.lines,
                       "only lines A to B take part (A-B, or A- to the last line); the others "
                       "pass through unchanged");
    command.add_option("--columns", options.columns,
                       "only characters A to B of each taking-part line take part, as a "
                       "rectangular block (A-B, or A- to the end of the line)");
}

std::optional<TextPart> textPartOf(const PartOptions &options) {
    if (options.lines.empty() && options.columns.empty())
        return std::nullopt;
    TextPart part;
    if (!options.lines.empty())
        part.lines = parsePartRange(options.lines, "lines");
    if (!options.columns.empty())
        part.columns = parsePartRange(options.columns, "columns");
    return part;
}

} // namespace tally::cli
