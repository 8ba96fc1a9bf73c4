#pragma once

#include <string>
#include <vector>

// Runs tallyline-cli as a user would, feeding `input` on standard input.
struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

CliResult runCli(const std::vector<std::string> &args, const std::string &input = "");
