#pragma once

#include <string>

namespace tally::cli {

// The new content of a file edited in place: a temporary file beside it, with its mode, that
// replaces it by a rename only once it is written whole. Until then, and whenever anything
// fails, the file stays byte for byte as it was; an uncommitted temporary file is removed.
class InPlaceFile {
public:
    // Refuses what is not a regular file, and fails where no file can be made beside it (a
    // StreamError naming `path`). A symbolic link is followed: its target is replaced.
    explicit InPlaceFile(const std::string &path);
    ~InPlaceFile();
    InPlaceFile(const InPlaceFile &) = delete;
    InPlaceFile &operator=(const InPlaceFile &) = delete;

    // Where the new content goes; the caller writes through a duplicate and closes it.
    int descriptor() const { return m_fd; }
    // Puts the written content on the disk and renames it over the file.
    void commit();

private:
    std::string m_path;
    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
    bool m_committed = false;
};

} // namespace tally::cli
