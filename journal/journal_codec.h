#pragma once

#include "journal_base.h"
#include "journal_record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The journal file: a magic line; a preamble of fixed size naming the base (rewritten in
// place once a base text is whole: until then it says "not sealed", and the journal restores
// nothing); the base file's path; the base text, for a text base; then the records, each a
// fixed head (kind, position, length, text length after it, CRC-32 of head and bytes) and its
// bytes. A record cut off or failing its check ends what can be replayed.
namespace tally::journal {

inline constexpr std::string_view kMagic = "tallyline recovery journal 1\n";
inline constexpr std::size_t kPreambleBytes = 56;
inline constexpr std::size_t kRecordHeadBytes = 29;

std::uint32_t crcOf(std::string_view bytes, std::uint32_t crc = 0);

struct Preamble {
    JournalBase base;
    bool sealed = false;
    std::uint64_t baseBytes = 0; // the text base's length
    std::uint32_t baseCrc = 0;
    std::uint32_t pathBytes = 0;
};

// The magic line, the preamble and the base file's path.
std::string encodeHead(const Preamble &preamble);
std::string encodePreamble(const Preamble &preamble);
// The preamble, when the bytes after the magic line hold a whole and unharmed one.
std::optional<Preamble> decodePreamble(std::string_view bytes);

void appendRecord(std::string &out, const JournalRecord &record);
// A record's head, without its bytes; nothing when it is not one.
std::optional<JournalRecord> decodeRecordHead(std::string_view head);
// Whether the head and the bytes that follow it are what was written.
bool recordIsWhole(std::string_view head, std::string_view bytes);

} // namespace tally::journal
