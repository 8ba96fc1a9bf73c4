#pragma once

#include "file_identity.h"

#include <cstdint>
#include <string>

namespace tally::journal {

// What a journal's edits were made on: a text written into the journal itself, or a file on
// disk as it was (its stamp) when the text was read from it or saved to it.
struct JournalBase {
    enum class Kind : char { Text = 'T', File = 'F' };
    Kind kind = Kind::Text;
    std::string filePath;
    atomic::FileIdentity fileStamp;

    static JournalBase text() { return {}; }
    static JournalBase file(std::string path, const atomic::FileIdentity &stamp) {
        return {Kind::File, std::move(path), stamp};
    }
};

} // namespace tally::journal
