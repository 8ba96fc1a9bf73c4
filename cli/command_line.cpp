/*
 * Splits a command's arguments into option values and positional arguments, checked against a
 * table of known options, and moves the program's text through stdio. The constructor walks the
 * arguments once. An argument of "--" plus at least one character is looked up by name and takes
 * its value after "=" or from the next argument. Everything else is positional, as is everything
 * after a lone "--". The lookups read the filled map afterwards, and the mode readers turn its
 * strings into enums or throw UsageError.
 */
#include "command_line.h"

#include <cstdio>
#include <iostream>
#include <iterator>

namespace tally::cli {

namespace {

// Linear search by content; the first spec with an equal name wins, and an unknown name gives
// nullptr.
const OptionSpec *findSpec(const std::vector<OptionSpec> &specs, const std::string &name) {
    for (const auto &spec : specs) {
        if (name == spec.name)
            return &spec;
    }
    return nullptr;
}

} // namespace

CommandLine::CommandLine(const std::vector<std::string> &args, const std::vector<OptionSpec> &specs,
                         std::size_t maxPositional) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // A bare "--" has only two characters, so it lands here too; only the first one ends the
        // options, and a later "--" is kept as a positional argument.
        if (optionsEnded || arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
            if (arg == "--" && !optionsEnded) {
                optionsEnded = true;
                continue;
            }
            m_positional.push_back(arg);
            continue;
        }
        std::string name = arg.substr(2);
        std::string inlineValue;
        bool hasInlineValue = false;
        // The split is at the first "=": "--to=5" gives name "to" and value "5", while "--to="
        // gives an empty value that still counts as given.
        if (auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
            hasInlineValue = true;
        }
        const OptionSpec *spec = findSpec(specs, name);
        if (!spec)
            throw UsageError("unknown option --" + name);
        if (!spec->takesValue) {
            if (hasInlineValue)
                throw UsageError("--" + name + " takes no value");
            // A flag is stored with an empty value so has() sees it; a repeated option overwrites,
            // so the last one wins.
            m_values[name] = "";
        } else if (hasInlineValue) {
            m_values[name] = inlineValue;
        } else if (i + 1 < args.size()) {
            // The next argument is taken as is, even when it starts with "--": "--from --to" sets
            // from to "--to".
            m_values[name] = args[++i];
        } else {
            throw UsageError("--" + name + " needs a value");
        }
    }
    // The first surplus argument is named; with maxPositional 0 any positional argument is
    // rejected.
    if (m_positional.size() > maxPositional)
        throw UsageError("unexpected argument '" + m_positional[maxPositional] + "'");
}

std::string CommandLine::value(const std::string &name, const std::string &fallback) const {
    auto it = m_values.find(name);
    return it == m_values.end() ? fallback : it->second;
}

CounterEndMode CommandLine::endMode(const std::string &name) const {
    // An absent option means norepeat, but a given empty value ("--x=") matches no name and
    // throws.
    const std::string mode = value(name, "norepeat");
    if (mode == "norepeat")
        return CounterEndMode::NoRepeat;
    if (mode == "repeat")
        return CounterEndMode::Repeat;
    if (mode == "inversion")
        return CounterEndMode::Inversion;
    throw UsageError("--" + name + " takes norepeat, repeat or inversion");
}

NumberingMode CommandLine::numbering(const std::string &name) const {
    const std::string mode = value(name, "once");
    if (mode == "once")
        return NumberingMode::Once;
    if (mode == "column")
        return NumberingMode::InColumn;
    if (mode == "row")
        return NumberingMode::InRow;
    throw UsageError("--" + name + " takes once, column or row");
}

LineText readStandardInput() {
    std::string text;
    char chunk[1 << 16];
    std::size_t got;
    // Reads 64 KiB at a time until fread returns 0, which happens at end of input or on a read
    // error alike.
    while ((got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0)
        text.append(chunk, got);
    return LineText::fromText(text);
}

void writeLines(const LineText &lines) {
    const std::string &text = lines.text();
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void writeSummary(const std::string &summary) {
    std::fprintf(stderr, "%s\n", summary.c_str());
}

} // namespace tally::cli
