/*
 * Registers the commands' options with CLI11, binding each one to the run parameter it sets. Mode
 * options are string options: a validator rejects unknown names and lists the valid ones, and a
 * callback maps the name through a table to the enum. Their option text "a|b|c=default" is read
 * back by optionValues and optionDefault, so help can show the choices and the default. Part
 * options keep their raw strings until textPartOf parses them after the parse. addFileOperands
 * hands back shared operands that CLI11 fills and a parse-complete callback checks.
 */
#include "command_options.h"

#include "encodings.h"

#include "mode_names.h"
#include "run_error.h"

#include <algorithm>

namespace tally::cli {

namespace {

// An ordered list of name and mode pairs; its order is the order of the names in help texts and
// error messages.
template <typename Mode> using ModeNames = std::vector<std::pair<std::string, Mode>>;

// Returns a pointer into the table for the first equal name, or nullptr for an unknown one.
template <typename Mode>
const Mode *modeNamed(const ModeNames<Mode> &names, const std::string &name) {
    for (const auto &[known, mode] : names) {
        if (known == name)
            return &mode;
    }
    return nullptr;
}

// "a|b|c" and "a, b, c".
template <typename Mode>
std::string joinedNames(const ModeNames<Mode> &names, const char *between) {
    std::string joined;
    for (const auto &entry : names)
        joined += (joined.empty() ? "" : between) + entry.first;
    return joined;
}

// Takes only the names, and a wrong one is answered with the names it could have been.
template <typename Mode>
CLI::Option *addModeOption(CLI::App &command, const std::string &name, Mode &target,
                           const ModeNames<Mode> &names, const std::string &meaning) {
    // The callback dereferences the lookup unchecked; it relies on the validator below having
    // rejected any unknown name before the callback runs.
    auto *option = command.add_option_function<std::string>(
        name, [&target, &names](const std::string &value) { target = *modeNamed(names, value); },
        meaning);
    // An empty string accepts the value; anything else is the error message. The list of names is
    // built once, at registration.
    option->check(CLI::Validator(
        [&names, listed = joinedNames(names, ", ")](std::string &value) -> std::string {
            if (modeNamed(names, value))
                return {};
            return "\"" + shortenedFieldText(value) + "\" is not one of " + listed;
        },
        ""));
    // The option text carries every name, then "=" and the name of the mode `target` holds at
    // registration, which is the form optionValues and optionDefault parse.
    return option->option_text(joinedNames(names, "|") + "=" + modeName(names, target));
}

} // namespace

CLI::Option *addTextOption(CLI::App &command, const std::string &name, std::string &target,
                           const std::string &meaning) {
    // The help default is the current value in quotes: a target of 1 shows as "1" with its quote
    // marks.
    return command.add_option(name, target, meaning)->default_str('"' + target + '"');
}

CLI::Option *addEndModeOption(CLI::App &command, const std::string &name, CounterEndMode &target,
                              const std::string &meaning) {
    return addModeOption(command, name, target, endModeNames(), meaning);
}

CLI::Option *addNumberingOption(CLI::App &command, NumberingMode &target) {
    return addModeOption(command, "--numbering", target, numberingModeNames(),
                         "once: one match a line; column: every match of a line, one number; "
                         "row: every match, the next number");
}

// A mode option's text is "a|b|c=default".
std::vector<std::string> optionValues(const CLI::Option &option) {
    // Example "once|column|row=once": the pieces end at 4, 11 and 15, giving once, column and row.
    // begin then becomes 16, past the "=", and the loop stops. A "|" after the "=" is cut off by
    // the min.
    const std::string text = option.get_option_text();
    const std::size_t equals = text.find('=');
    // Text lacking either a "|" or an "=" is not taken as a mode option, so a table with a single
    // name would yield nothing as well.
    if (text.find('|') == std::string::npos || equals == std::string::npos)
        return {};
    std::vector<std::string> values;
    std::size_t begin = 0;
    while (begin <= equals) {
        const std::size_t end = std::min(text.find('|', begin), equals);
        values.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return values;
}

std::string optionDefault(const CLI::Option &option) {
    if (optionValues(option).empty())
        return {};
    const std::string text = option.get_option_text();
    // Everything after the first "=", which optionValues has just confirmed exists.
    return text.substr(text.find('=') + 1);
}

void addCounterOptions(CLI::App &command, const std::string &prefix, CounterFields &fields,
                       const std::string &whose) {
    // The six option names are the prefix plus from, to, step, mode, zeros and repeat, all bound
    // to the same CounterFields.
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

void addPartOptions(CLI::App &command, PartOptions &options) {
    command.add_option("--lines", options.lines,
                       "only lines A to B take part (A-B, or A- to the last line); the others "
                       "pass through unchanged");
    command.add_option("--columns", options.columns,
                       "only characters A to B of each taking-part line take part, as a "
                       "rectangular block (A-B, or A- to the end of the line)");
}

std::optional<TextPart> textPartOf(const PartOptions &options) {
    // Both strings empty means the whole text; otherwise only the ranges that were given are
    // parsed, and the other stays at its default.
    if (options.lines.empty() && options.columns.empty())
        return std::nullopt;
    TextPart part;
    if (!options.lines.empty())
        part.lines = parsePartRange(options.lines, FieldId::Lines);
    if (!options.columns.empty())
        part.columns = parsePartRange(options.columns, FieldId::Columns);
    return part;
}

namespace {

std::string offeredEncodings() {
    // "auto" comes first, then each name in the order of kAllEncodings.
    std::string names = "auto";
    for (const tally::encoding::Encoding encoding : tally::encoding::kAllEncodings)
        names += ", " + std::string(tally::encoding::nameOf(encoding));
    return names;
}

} // namespace

std::shared_ptr<FileOperands> addFileOperands(CLI::App &command, const std::string &meaning) {
    // Shared, so the object CLI11 writes into through references stays alive for the caller and
    // for the parse-complete callback.
    auto operands = std::make_shared<FileOperands>();
    // An empty type name leaves the type label out of the FILE operand's help.
    command.add_option("FILE", operands->files, meaning)->type_name("");
    CLI::Option *inPlace =
        command.add_flag("--in-place", operands->inPlace,
                         "write each file's result back to it, only when its run succeeds; "
                         "owner, mode, ACLs and extended attributes are kept");
    command.add_flag("--split-hard-links", operands->splitHardLinks,
                     "with --in-place: a file with several names (hard links) becomes a file "
                     "of its own; its other names keep the old text");
    CLI::Option *encoding = command.add_option(
        "--encoding", operands->encoding,
        "the input's encoding, or \"auto\" to detect it; the output is in the same encoding "
        "with the same byte-order mark (default: UTF-8 bytes as they are)");
    CLI::Option *outputEncoding =
        command.add_option("--output-encoding", operands->outputEncoding,
                           "the output's encoding when it differs from the input's");
    const std::string names = offeredEncodings();
    // Both options get the same check, except that "auto" is accepted only when the checked
    // option's name is --encoding.
    for (CLI::Option *option : {encoding, outputEncoding}) {
        option->type_name("NAME");
        option->check(CLI::Validator(
            [names, option](std::string &value) -> std::string {
                if (tally::encoding::encodingByName(value) ||
                    (value == "auto" && option->get_name() == "--encoding"))
                    return {};
                return "unknown encoding \"" + value + "\"; offered: " + names;
            },
            ""));
    }
    // Runs after the whole command line is parsed, so --in-place may stand before or after the
    // files. It rejects --in-place with no FILE or with "-".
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
