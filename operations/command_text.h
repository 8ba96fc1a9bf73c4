#pragma once

#include "generation_run.h"
#include "insert_operation.h"
#include "replace_operation.h"
#include "text_part.h"
#include "update_operation.h"

#include <optional>
#include <string>
#include <string_view>

namespace tally {

// The tallyline-cli command line that runs what the parameters say, quoted for a POSIX shell,
// with only the options whose values differ from the command's defaults. The line commands
// read standard input; with a part they work on its lines only (--lines, and --columns for a
// block).
std::string generateCommand(const GenerationParams &params);
std::string insertCommand(const InsertParams &params, const std::optional<TextPart> &part = {});
std::string replaceCommand(const ReplaceParams &params, const std::optional<TextPart> &part = {});
std::string updateCommand(const UpdateParams &params, const std::optional<TextPart> &part = {});

// `text` as one word of a POSIX shell: as it is when it needs no quoting, else in single
// quotes.
std::string shellWord(std::string_view text);

} // namespace tally
