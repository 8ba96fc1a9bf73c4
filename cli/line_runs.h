#pragma once

#include "line_sink.h"
#include "line_source.h"
#include "run_control.h"
#include "text_part.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tally::cli {

// Where a line command's lines come from and where its result goes.
struct FileOperands {
    std::vector<std::string> files; // none: standard input
    bool inPlace = false;
    bool splitHardLinks = false; // consent for --in-place to split a file's hard links
    // --encoding and --output-encoding as given: empty for none, "auto" to detect the input's.
    std::string encoding;
    std::string outputEncoding;
};

// A line command ready to run: insertLines, replaceLines or updateLines over its parameters,
// on the part of each text `part` names (--lines, --columns), or on all of it.
struct LineOperation {
    bool fieldsValid = false;
    std::string countLabel; // "Added: ", "Replaced: "
    std::optional<TextPart> part;
    std::function<std::optional<std::int64_t>(LineSource &, LineSink &, RunControl &)> run;
};

// Files that failed in an in-place run, each already reported; the exit status says how.
class FilesFailed : public std::exception {
public:
    explicit FilesFailed(int status) : m_status(status) {}
    int status() const { return m_status; }
    const char *what() const noexcept override { return "files failed"; }

private:
    int m_status;
};

constexpr int kExitStreamError = 1;
constexpr int kExitFieldError = 2;

// Runs `operation` over the operands: the files (or standard input) as one text to standard
// output, or each file on its own, written back when its run succeeds (FilesFailed after the
// last file when any failed).
void runLineOperation(const FileOperands &operands, const LineOperation &operation);

} // namespace tally::cli
