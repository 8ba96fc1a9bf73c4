#pragma once

#include "fd_line_writer.h"
#include "line_sink.h"

namespace tally::cli {

// The lines of a run that may still fail on a field, held until it ends so that a failure
// leaves standard output empty. They wait in an unnamed temporary file ($TMPDIR, else /tmp),
// not in memory: memory stays flat at any size, and the file goes with the process however it
// ends.
class HeldLines {
public:
    // A StreamError when no temporary file can be made.
    HeldLines();
    ~HeldLines();
    HeldLines(const HeldLines &) = delete;
    HeldLines &operator=(const HeldLines &) = delete;

    LineSink &sink() { return m_writer; }
    // Hands every line held on to `output`, as if made there.
    void passTo(LineSink &output);

private:
    int m_fd;
    FdLineWriter m_writer;
};

} // namespace tally::cli
