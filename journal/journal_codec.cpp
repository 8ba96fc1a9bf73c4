/*
 * Encodes and decodes the journal's binary layout: unsigned integers of fixed width with the
 * lowest byte first, a 56-byte preamble that carries its own CRC-32, and records whose CRC-32
 * covers both the head and the bytes it carries. A writer builds the start of the file with
 * encodeHead and adds records with appendRecord. A reader checks the preamble with decodePreamble,
 * takes each record's fields with decodeRecordHead, then reads the bytes and confirms them with
 * recordIsWhole. decodeRecordHead checks only the kind, so no length it returns can be trusted
 * before that last check.
 */
#include "journal_codec.h"

#include <zlib.h>

#include <array>
#include <limits>

namespace tally::journal {

namespace {

// Writes the low `bytes` bytes of `value`, lowest first, and drops any higher bits; 0x0102 with 2
// bytes gives 0x02 then 0x01.
void putUint(std::string &out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Reads back what putUint wrote: it walks from the highest byte down, so each shift moves the
// bytes already read one place up. Nothing checks bounds; the caller must make sure `offset +
// count` lies within `bytes`.
std::uint64_t uintAt(std::string_view bytes, std::size_t offset, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value =
            (value << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    return value;
}

// decodeRecordHead refuses any other byte here, so a damaged head ends replay rather than being
// taken for an edit.
bool isKnownKind(char kind) {
    return kind == char(JournalRecord::Kind::Insert) || kind == char(JournalRecord::Kind::Delete) ||
           kind == char(JournalRecord::Kind::Note);
}

} // namespace

// Passing an earlier result as `crc` carries the checksum on as if both pieces had been one run of
// bytes; appendRecord and recordIsWhole chain a head and its bytes this way.
std::uint32_t crcOf(std::string_view bytes, std::uint32_t crc) {
    // zlib's length is 32 bits wide: a large text goes in pieces.
    constexpr std::size_t kPiece = std::numeric_limits<uInt>::max();
    while (!bytes.empty()) {
        const std::size_t length = std::min(bytes.size(), kPiece);
        crc = static_cast<std::uint32_t>(
            ::crc32(crc, reinterpret_cast<const Bytef *>(bytes.data()), static_cast<uInt>(length)));
        bytes.remove_prefix(length);
    }
    return crc;
}

// Layout by offset: 0 kind, 1 sealed, 2–3 zero, 4 baseBytes, 12 baseCrc, 16 path length, 20
// device, 28 inode, 36 size, 44 modifiedNs, 52 the CRC of bytes 0–51: 56 bytes, which is
// kPreambleBytes.
std::string encodePreamble(const Preamble &preamble) {
    std::string out;
    out.push_back(static_cast<char>(preamble.base.kind));
    out.push_back(preamble.sealed ? 1 : 0);
    putUint(out, 0, 2);
    putUint(out, preamble.baseBytes, 8);
    putUint(out, preamble.baseCrc, 4);
    putUint(out, preamble.base.filePath.size(), 4);
    putUint(out, preamble.base.fileStamp.device, 8);
    putUint(out, preamble.base.fileStamp.inode, 8);
    putUint(out, static_cast<std::uint64_t>(preamble.base.fileStamp.size), 8);
    putUint(out, static_cast<std::uint64_t>(preamble.base.fileStamp.modifiedNs), 8);
    // `out` started empty, so this CRC covers exactly the 52 preamble bytes before it.
    putUint(out, crcOf(out), 4);
    return out;
}

// The path comes after the fixed preamble, so a reader learns its length from the preamble before
// it reads the path.
std::string encodeHead(const Preamble &preamble) {
    return std::string(kMagic) + encodePreamble(preamble) + preamble.base.filePath;
}

// The CRC is checked before any field is read, so an unknown kind here can only come from a
// preamble that passed its check. `sealed` holds only when the byte is exactly 1.
std::optional<Preamble> decodePreamble(std::string_view bytes) {
    if (bytes.size() < kPreambleBytes ||
        crcOf(bytes.substr(0, kPreambleBytes - 4)) != uintAt(bytes, kPreambleBytes - 4, 4))
        return std::nullopt;
    Preamble preamble;
    const char kind = bytes[0];
    if (kind != char(JournalBase::Kind::Text) && kind != char(JournalBase::Kind::File))
        return std::nullopt;
    preamble.base.kind = static_cast<JournalBase::Kind>(kind);
    preamble.sealed = bytes[1] == 1;
    preamble.baseBytes = uintAt(bytes, 4, 8);
    preamble.baseCrc = static_cast<std::uint32_t>(uintAt(bytes, 12, 4));
    preamble.pathBytes = static_cast<std::uint32_t>(uintAt(bytes, 16, 4));
    preamble.base.fileStamp = {uintAt(bytes, 20, 8), uintAt(bytes, 28, 8),
                               static_cast<std::int64_t>(uintAt(bytes, 36, 8)),
                               static_cast<std::int64_t>(uintAt(bytes, 44, 8))};
    return preamble;
}

// Head layout: kind (1), position (8), length (8), textBytes (8), then a CRC-32 (4), which makes
// the 29 bytes of kRecordHeadBytes. `start` lets records pile up in one buffer, because the CRC
// covers only this record's head and bytes.
void appendRecord(std::string &out, const JournalRecord &record) {
    const std::size_t start = out.size();
    out.push_back(static_cast<char>(record.kind));
    putUint(out, record.position, 8);
    putUint(out, record.length, 8);
    putUint(out, record.textBytes, 8);
    const std::uint32_t crc =
        crcOf(record.bytes, crcOf(std::string_view(out).substr(start, kRecordHeadBytes - 4)));
    putUint(out, crc, 4);
    out += record.bytes;
}

// Only the kind is checked here; position and lengths are whatever the bytes say until
// recordIsWhole confirms them.
std::optional<JournalRecord> decodeRecordHead(std::string_view head) {
    if (head.size() < kRecordHeadBytes || !isKnownKind(head[0]))
        return std::nullopt;
    JournalRecord record;
    record.kind = static_cast<JournalRecord::Kind>(head[0]);
    record.position = uintAt(head, 1, 8);
    record.length = uintAt(head, 9, 8);
    record.textBytes = uintAt(head, 17, 8);
    return record;
}

// Repeats appendRecord's chained CRC over the first 25 head bytes and the carried bytes, then
// compares it with the stored one.
bool recordIsWhole(std::string_view head, std::string_view bytes) {
    return crcOf(bytes, crcOf(head.substr(0, kRecordHeadBytes - 4))) ==
           uintAt(head, kRecordHeadBytes - 4, 4);
}

} // namespace tally::journal
