#pragma once

#include "generation_run.h"
#include "insert_operation.h"
#include "replace_operation.h"
#include "update_operation.h"

#include <string>
#include <string_view>

namespace tally {

// The tallyline-cli command line that runs what the parameters say, quoted for a POSIX shell,
// with only the options whose values differ from the command's defaults. The line commands
// read standard input.
std::string generateCommand(const GenerationParams &params);
std::string insertCommand(const InsertParams &params);
std::string replaceCommand(const ReplaceParams &params);
std::string updateCommand(const UpdateParams &params);

// `text` as one word of a POSIX shell: as it is when it needs no quoting, else in single
// quotes.
std::string shellWord(std::string_view text);

} // namespace tally
