#include "command_options.h"

#include "run_error.h"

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

// "a|b|c" as "a, b, c".
std::string listedChoices(const std::string &choices) {
    std::string listed;
    for (const char c : choices)
        listed += c == '|' ? std::string(", ") : std::string(1, c);
    return listed;
}

// Takes only the names, and a wrong one is answered with the names it could have been.
template <typename Mode>
CLI::Option *addModeOption(CLI::App &command, const std::string &name, Mode &target,
                           const std::map<std::string, Mode> &names, const std::string &meaning,
                           const std::string &choices) {
    auto *option = command.add_option_function<std::string>(
        name, [&target, &names](const std::string &value) { target = names.at(value); }, meaning);
    option->check(CLI::Validator(
        [&names, listed = listedChoices(choices)](std::string &value) -> std::string {
            if (names.count(value) != 0)
                return {};
            return "\"" + shortenedFieldText(value) + "\" is not one of " + listed;
        },
        ""));
    return option->option_text(choices + "=" + nameOf(names, target));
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

std::shared_ptr<FileOperands> addFileOperands(CLI::App &command, const std::string &meaning) {
    auto operands = std::make_shared<FileOperands>();
    command.add_option("FILE", operands->files, meaning)->type_name("");
    CLI::Option *inPlace =
        command.add_flag("--in-place", operands->inPlace,
                         "write each file's result back to it, only when its run succeeds");
    command.parse_complete_callback([operands, inPlace] {
        if (!operands->inPlace)
            return;
        if (operands->files.empty())
            throw CLI::ValidationError(inPlace->get_name(), "needs at least one FILE");
        for (const std::string &file : operands->files) {
            if (file == "-")
                throw CLI::ValidationError(inPlace->get_name(),
                                           "cannot write back to standard input (\"-\")");
        }
    });
    return operands;
}

} // namespace tally::cli
