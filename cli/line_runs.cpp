#include "line_runs.h"

#include "fd_line_reader.h"
#include "in_place_file.h"
#include "part_source.h"
#include "run_error.h"
#include "standard_output_run.h"
#include "stream_errors.h"
#include "text_encodings.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tally::cli {

namespace {

// The percentage of the regular files read so far; a pipe's length is not known.
std::optional<int> percentRead(const FdLineReader &input) {
    const auto total = input.totalBytes();
    if (!total || *total <= 0)
        return std::nullopt;
    return static_cast<int>(std::min<std::int64_t>(100, input.bytesRead() * 100 / *total));
}

// Runs the operation from `input` into `output` and returns its summary.
std::string runInto(FdLineReader &input, StandardOutputRun &output, bool holdUntilValid,
                    const LineOperation &operation) {
    output.progress().takePercentFrom([&input] { return percentRead(input); });
    const bool streamAtOnce = operation.fieldsValid || !holdUntilValid;
    const std::int64_t count = output.stream(streamAtOnce, [&](LineSink &sink) {
        std::optional<LinePartSource> partOfInput;
        if (operation.part)
            partOfInput.emplace(input, sink, *operation.part);
        LineSource &lines = partOfInput ? static_cast<LineSource &>(*partOfInput) : input;
        const std::optional<std::int64_t> counted = operation.run(lines, sink, output.progress());
        // Nothing asks this run to stop.
        if (!counted)
            throw RunError("the run ended without a result");
        return *counted;
    });
    output.close();
    return "In all: " + std::to_string(output.linesWritten()) + "  " + operation.countLabel +
           std::to_string(count);
}

const std::string kAuto = "auto";

// The input is decoded and the output encoded only where an option asks for it; otherwise
// bytes pass as they are.
class Transcoding {
public:
    Transcoding(const FileOperands &operands, FdLineReader &input, StandardOutputRun &output) {
        // A file written back keeps its encoding: bytes taken as they are would cut UTF-16's
        // line ends in half.
        const std::string &encoding =
            operands.encoding.empty() && operands.inPlace ? kAuto : operands.encoding;
        if (!encoding.empty()) {
            m_decoder.emplace(tally::encoding::encodingByName(encoding));
            input.setDecoder(&*m_decoder);
        }
        const auto outputEncoding = tally::encoding::encodingByName(operands.outputEncoding);
        if (!m_decoder && !outputEncoding)
            return;
        m_encoder.emplace([this, outputEncoding] {
            std::optional<TextForm> input;
            if (m_decoder)
                input = m_decoder->firstForm();
            if (outputEncoding && (!input || input->encoding != *outputEncoding)) {
                // UTF-16 and UTF-32 are told on reading only by their mark.
                const bool mark = *outputEncoding != tally::encoding::Encoding::Utf8 &&
                                  !tally::encoding::byteOrderMark(*outputEncoding).empty();
                return TextForm{*outputEncoding, mark};
            }
            return input.value_or(TextForm{});
        });
        output.setEncoder(&*m_encoder);
    }

private:
    std::optional<InputDecoder> m_decoder;
    std::optional<OutputEncoder> m_encoder;
};

// A result written into one of its own inputs would read what it wrote and grow without end
// (`insert f >> f`), or clobber what it has not read yet: refused before any line, as `cat`
// does.
void refuseOutputAmongInputs(const std::vector<std::string> &files) {
    struct stat output {};
    if (fstat(STDOUT_FILENO, &output) != 0 || !S_ISREG(output.st_mode))
        return;
    const std::vector<std::string> inputs = files.empty() ? std::vector<std::string>{"-"} : files;
    for (const std::string &path : inputs) {
        struct stat input {};
        const bool known = path == FdLineReader::kStandardInput ? fstat(STDIN_FILENO, &input) == 0
                                                                : stat(path.c_str(), &input) == 0;
        if (known && input.st_dev == output.st_dev && input.st_ino == output.st_ino)
            throw StreamError((path == FdLineReader::kStandardInput ? "standard input" : path) +
                              std::string(": the input is also standard output"));
    }
}

void runToStandardOutput(const FileOperands &operands, const LineOperation &operation) {
    refuseOutputAmongInputs(operands.files);
    FdLineReader input(operands.files);
    StandardOutputRun output;
    Transcoding transcoding(operands, input, output);
    const std::string summary = runInto(input, output, true, operation);
    std::fprintf(stderr, "%s\n", summary.c_str());
}

// Writes the file's result beside it and renames it over the file. A failure on the way only
// removes what was written beside it, so the run needs no held result.
void runInPlace(const std::string &path, const FileOperands &operands,
                const LineOperation &operation) {
    InPlaceFile file(path, operands.splitHardLinks);
    FdLineReader input(std::vector<std::string>{path});
    const int written = dup(file.descriptor());
    if (written < 0)
        throwStreamError("cannot write " + path);
    StandardOutputRun output(written, path);
    Transcoding transcoding(operands, input, output);
    std::string summary;
    try {
        summary = runInto(input, output, false, operation);
    } catch (...) {
        // The output may not have come to its close; a second close of a closed descriptor
        // only fails, as nothing was opened since.
        close(written);
        throw;
    }
    file.commit();
    std::fprintf(stderr, "%s: %s\n", path.c_str(), summary.c_str());
}

void reportFailure(const std::string &path, const char *message) {
    std::fprintf(stderr, "tallyline-cli: %s: %s\n", path.c_str(), message);
}

// A file named twice, or by two names, is numbered once. Looked at before any run: a run
// gives its file a new inode.
std::vector<std::string> distinctFiles(const std::vector<std::string> &files) {
    std::set<std::pair<dev_t, ino_t>> seen;
    std::vector<std::string> distinct;
    for (const std::string &path : files) {
        struct stat file {};
        if (stat(path.c_str(), &file) != 0 || seen.emplace(file.st_dev, file.st_ino).second)
            distinct.push_back(path);
    }
    return distinct;
}

// The run of each file on its own; a failed file is reported and the next one goes on.
void runEachInPlace(const FileOperands &operands, const LineOperation &operation) {
    int status = 0;
    for (const std::string &path : distinctFiles(operands.files)) {
        try {
            runInPlace(path, operands, operation);
        } catch (const StreamError &error) {
            // Its message names the file already.
            std::fprintf(stderr, "tallyline-cli: %s\n", error.what());
            status = std::max(status, kExitStreamError);
        } catch (const RunError &error) {
            reportFailure(path, error.what());
            status = std::max(status, kExitFieldError);
        } catch (const std::bad_alloc &) {
            reportFailure(path, "out of memory");
            status = std::max(status, kExitFieldError);
        }
    }
    if (status != 0)
        throw FilesFailed(status);
}

} // namespace

void runLineOperation(const FileOperands &operands, const LineOperation &operation) {
    if (operands.inPlace)
        runEachInPlace(operands, operation);
    else
        runToStandardOutput(operands, operation);
}

} // namespace tally::cli
