#pragma once

#include "file_swap.h"

#include <string>

namespace tally::cli {

// The new content of a file edited in place, through a FileSwap: owner, mode, ACLs and
// extended attributes kept, a file that changed meanwhile, one the user may not write, a
// device and (without consent) one with several names refused. Until commit, and whenever
// anything fails, the file stays byte for byte as it was. Failures are StreamErrors whose
// message names the file.
class InPlaceFile {
public:
    InPlaceFile(const std::string &path, bool splitHardLinks);

    // Where the new content goes; the caller writes through a duplicate and closes it.
    int descriptor() const { return m_swap.descriptor(); }
    // The file the content is read from: the end of the path's links.
    const std::string &target() const { return m_swap.target(); }
    // Puts the written content on the disk and renames it over the file.
    void commit();

private:
    std::string m_path;
    atomic::FileSwap m_swap;
};

// The message of a failed swap of `path`, without the program's name.
std::string swapFailureMessage(const std::string &path, const atomic::SwapFailure &failure);

} // namespace tally::cli
