#pragma once

#include <string>
#include <vector>

// Runs tallyline-cli as a user would, feeding `input` on standard input.
struct CliResult {
    int exitCode = -1; // 128 + the signal for a program ended by a signal
    std::string out;
    std::string err;
};

CliResult runCli(const std::vector<std::string> &args, const std::string &input = "");

// Where the program's standard streams lead, for the runs that test what it does on failing
// input and output.
struct CliStreams {
    enum class Input { Text, Directory, Closed };
    enum class Output { File, DevFull, Closed, ClosedPipe };
    Input input = Input::Text;
    Output output = Output::File;
    bool ignoreSigpipe = false;
    // Run as the user nobody when the tests run as root, whom no file permission stops.
    bool unprivileged = false;
    // Each write to standard output takes at most this many bytes (0: all it is given).
    long writeAtMost = 0;
    // Closing standard output fails with this errno once it has closed (0: it succeeds).
    int closeErrno = 0;
    // The first flush to the disk, or the first last close, of a file the program writes
    // (other than its standard streams) fails with this errno (0: it succeeds).
    int fileSyncErrno = 0;
    int fileCloseErrno = 0;
    // The program's RLIMIT_FSIZE in bytes (0: none): a write past it is short, then EFBIG.
    long fileSizeLimit = 0;
};

CliResult runCliWith(const std::vector<std::string> &args, const std::string &input,
                     const CliStreams &streams);

// Runs with standard input a pipe left non-blocking, fed `first` and, once the program has
// taken all of it and must wait, `second`.
CliResult runCliOnNonBlockingInput(const std::vector<std::string> &args, const std::string &first,
                                   const std::string &second);

// Where standard error leads in a run that may show the progress display; standard input and
// output are /dev/null. The display starts without its usual delay.
enum class ErrorStream { Terminal, Pipe };

// `err` holds every byte written to standard error, as written: the terminal is raw.
CliResult runCliShowingProgress(const std::vector<std::string> &args, ErrorStream errorStream);
