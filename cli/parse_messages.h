#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace tally::cli {

// What a command line the parser refused says, in the program's own words: the parser's
// messages ("The following argument was not expected: ...") read unlike every other message
// of the program.
std::string parseErrorMessage(const CLI::ParseError &error);

} // namespace tally::cli
