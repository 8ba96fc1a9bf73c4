#include "command_line.h"
#include "commands.h"

namespace tally::cli {

int insertCommand(const std::vector<std::string> &) { throw UsageError("insert: not built yet"); }
int replaceCommand(const std::vector<std::string> &) { throw UsageError("replace: not built yet"); }
int updateCommand(const std::vector<std::string> &) { throw UsageError("update: not built yet"); }

} // namespace tally::cli
