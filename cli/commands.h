#pragma once

#include <string>
#include <vector>

namespace tally::cli {

// Each command takes the arguments after its name and returns the exit status; it throws
// UsageError for wrong arguments and RunError for a run that failed.
int generateCommand(const std::vector<std::string> &args);
int estimateCommand(const std::vector<std::string> &args);
int insertCommand(const std::vector<std::string> &args);
int replaceCommand(const std::vector<std::string> &args);
int updateCommand(const std::vector<std::string> &args);

} // namespace tally::cli
