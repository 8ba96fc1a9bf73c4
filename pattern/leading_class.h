#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tally {

using ByteTable = std::array<bool, 256>;

// Bytes a match can begin with, a byte outside them beginning none, and the look for the first
// of them in a line.
class LeadingBytes {
public:
    // `wholeRun`: the pattern is the class with "+" and nothing else.
    LeadingBytes(const ByteTable &bytes, bool wholeRun);

    bool contains(unsigned char byte) const { return m_bytes[byte]; }
    // The first place at or after `from` that holds one of the bytes, or npos.
    std::size_t findIn(std::string_view text, std::size_t from) const;
    // Whether every match is the run of the bytes from where it begins ("[0-9]+", "\w+"), so
    // that no engine is needed: only when the class holds no byte beyond ASCII.
    bool matchIsRun() const { return m_wholeRun; }
    // Where the run of the bytes that begins at `from` ends.
    std::size_t runEnd(std::string_view text, std::size_t from) const;

private:
    std::size_t findInRange(std::string_view text, std::size_t from) const;

    ByteTable m_bytes;
    // When the bytes are one range within ASCII ("[0-9]", "\d"), eight are tried at a time:
    // each of these holds its byte in every byte of the word.
    bool m_oneRange = false;
    bool m_wholeRun = false;
    std::uint64_t m_lowEach = 0;
    std::uint64_t m_pastHighEach = 0;
};

// For a pattern that opens with a character class it must match at least once ("[0-9]+",
// "\d{2}", "[^,]*x" after "^" or "\b"): a set of bytes holding every byte such a match begins
// with, perhaps more. Nothing for any other pattern, and for any form not read here with
// certainty, so that the set never leaves out a byte that could begin a match.
std::optional<LeadingBytes> leadingClassBytes(std::string_view pattern);

} // namespace tally
