#pragma once

#include <QString>

namespace tally::files {

// Why a file could not be read or written, as a value: the file, what was being done and the
// reason (the system's words from QFile::errorString, or the module's own).
struct FileError {
    enum class Action { Read, Write };

    Action action = Action::Read;
    QString filePath;
    QString reason;
    // The text holds a character the chosen encoding cannot: saving it as UTF-8 would do.
    bool unmappable = false;

    // One sentence for an error box, naming the file and the reason:
    // "Cannot open “/x/a.txt”: No such file or directory".
    QString message() const;
};

} // namespace tally::files
