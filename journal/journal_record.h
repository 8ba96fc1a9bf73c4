#pragma once

#include <cstdint>
#include <string>

namespace tally::journal {

// One edit of the text, or a note about whom the text belongs to (the newest one counts).
// `textBytes` is the text's length once the edit is made: replay checks every step by it.
struct JournalRecord {
    enum class Kind : char { Insert = 'I', Delete = 'D', Note = 'N' };
    Kind kind = Kind::Insert;
    std::uint64_t position = 0;
    std::uint64_t length = 0; // of the bytes inserted or deleted, or of the note
    std::uint64_t textBytes = 0;
    std::string bytes; // inserted, or the note; empty for a deletion

    static JournalRecord insertion(std::uint64_t position, std::string bytes,
                                   std::uint64_t textBytes) {
        const std::uint64_t length = bytes.size();
        return {Kind::Insert, position, length, textBytes, std::move(bytes)};
    }
    static JournalRecord deletion(std::uint64_t position, std::uint64_t length,
                                  std::uint64_t textBytes) {
        return {Kind::Delete, position, length, textBytes, {}};
    }
    static JournalRecord note(std::string text) {
        const std::uint64_t length = text.size();
        return {Kind::Note, 0, length, 0, std::move(text)};
    }
};

} // namespace tally::journal
