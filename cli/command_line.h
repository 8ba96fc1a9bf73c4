#pragma once

#include "counter_modes.h"
#include "line_text.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tally::cli {

// Wrong options or arguments: the program prints its usage and exits with 64.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct OptionSpec {
    const char *name; // without the leading "--"
    bool takesValue;
};

// The options and positional arguments of one command, in any order.
class CommandLine {
public:
    CommandLine(const std::vector<std::string> &args, const std::vector<OptionSpec> &specs,
                std::size_t maxPositional);

    std::string value(const std::string &name, const std::string &fallback) const;
    bool has(const std::string &name) const { return m_values.count(name) != 0; }
    const std::vector<std::string> &positional() const { return m_positional; }

    CounterEndMode endMode(const std::string &name) const;
    NumberingMode numbering(const std::string &name) const;

private:
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_positional;
};

LineText readStandardInput();
void writeLines(const LineText &lines);
void writeSummary(const std::string &summary);

} // namespace tally::cli
