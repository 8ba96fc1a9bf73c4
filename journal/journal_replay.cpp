/*
 * Rebuilds a text from a journal file. open reads the magic line, the preamble and the base path.
 * replayJournal then takes the base from the journal (a text base, checked by CRC) or from disk
 * through the caller's reader (a file base, whose stamp is compared before and after the read). It
 * then reads the records in order; each must pass its CRC and `fits` before it is applied to a gap
 * buffer. summarizeJournal walks the same records without any base text and applies nothing. The
 * outcome tells where reading stopped, and edits applied before that point stay in the text.
 */
#include "journal_replay.h"

#include "journal_codec.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

namespace tally::journal {

namespace {

// The text being rebuilt, with a gap where the last edit was: typing edits one place after
// another, so each costs about its own length, not the text's.
class GapText {
public:
    // The gap starts empty at the end of the base, where appended typing lands without moving
    // anything.
    explicit GapText(std::string text) : m_bytes(std::move(text)), m_gapStart(m_bytes.size()) {
        m_gapEnd = m_bytes.size();
    }
    // The logical length: the buffer without the gap.
    std::uint64_t size() const { return m_bytes.size() - (m_gapEnd - m_gapStart); }

    // The position must not exceed size(); `fits` checks that before every call. Afterwards the
    // gap sits just past the new bytes, so the next insertion there needs no move.
    void insert(std::uint64_t position, std::string_view bytes) {
        moveGap(position);
        if (m_gapEnd - m_gapStart < bytes.size())
            widenGap(bytes.size());
        std::memcpy(m_bytes.data() + m_gapStart, bytes.data(), bytes.size());
        m_gapStart += bytes.size();
    }
    // Moving the gap to `position` and then growing its end swallows the `length` bytes that
    // follow it; `fits` makes sure `position + length` does not pass size().
    void erase(std::uint64_t position, std::uint64_t length) {
        moveGap(position);
        m_gapEnd += length;
    }
    // Removes the gap and hands over the buffer; the object is spent after this.
    std::string take() && {
        m_bytes.erase(m_gapStart, m_gapEnd - m_gapStart);
        return std::move(m_bytes);
    }

private:
    // Positions are logical. Moving left shifts the bytes between `position` and the gap to the
    // far side of the gap, and moving right shifts bytes back across it. Example: gap [5,10),
    // position 2: bytes 2–4 move to 7–9 and the gap becomes [2,7).
    void moveGap(std::uint64_t position) {
        char *data = m_bytes.data();
        if (position < m_gapStart) {
            const std::size_t moved = m_gapStart - position;
            std::memmove(data + m_gapEnd - moved, data + position, moved);
            m_gapStart -= moved;
            m_gapEnd -= moved;
        } else if (position > m_gapStart) {
            const std::size_t moved = position - m_gapStart;
            std::memmove(data + m_gapStart, data + m_gapEnd, moved);
            m_gapStart += moved;
            m_gapEnd += moved;
        }
    }
    void widenGap(std::size_t wanted) {
        // Grows by at least `wanted`, and by at least an eighth of the buffer or 4096 bytes, so a
        // run of insertions rarely widens again. A 1000-byte buffer that wants 10 grows by 4096.
        const std::size_t extra = std::max(wanted, std::max<std::size_t>(m_bytes.size() / 8, 4096));
        // Inserting at the gap's end keeps every byte after the gap after it.
        m_bytes.insert(m_gapEnd, extra, '\0');
        m_gapEnd += extra;
    }

    std::string m_bytes;
    std::size_t m_gapStart;
    std::size_t m_gapEnd;
};

// `baseOffset` is where the text base begins in the file, or where the records begin for a file
// base.
struct Head {
    Preamble preamble;
    std::uint64_t baseOffset = 0;
};

// Gives nothing for a file too short for the magic line and preamble, a wrong magic line, a
// preamble that fails its check, or a path cut off before its recorded length.
std::optional<Head> readHead(std::ifstream &file) {
    std::string bytes(kMagic.size() + kPreambleBytes, '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) ||
        std::string_view(bytes).substr(0, kMagic.size()) != kMagic)
        return std::nullopt;
    std::optional<Preamble> preamble =
        decodePreamble(std::string_view(bytes).substr(kMagic.size()));
    if (!preamble)
        return std::nullopt;
    preamble->base.filePath.resize(preamble->pathBytes);
    if (!file.read(preamble->base.filePath.data(), preamble->pathBytes))
        return std::nullopt;
    return Head{*preamble, kMagic.size() + kPreambleBytes + preamble->pathBytes};
}

// Walks the records after the base, handing each whole one to `apply`, which refuses one
// that does not fit the text.
template <class Apply>
ReplayOutcome readRecords(std::ifstream &file, std::uint64_t fileBytes, JournalSummary &summary,
                          Apply apply) {
    // Each pass starts at a record boundary. Ending exactly at the file's end counts as whole, and
    // a few bytes too short for a head count as a cut-off edit.
    std::string head(kRecordHeadBytes, '\0');
    std::string bytes;
    for (;;) {
        const std::uint64_t at = static_cast<std::uint64_t>(file.tellg());
        if (at == fileBytes)
            return ReplayOutcome::Whole;
        if (fileBytes - at < kRecordHeadBytes ||
            !file.read(head.data(), static_cast<std::streamsize>(kRecordHeadBytes)))
            return ReplayOutcome::LastEditCut;
        std::optional<JournalRecord> record = decodeRecordHead(head);
        if (!record)
            return ReplayOutcome::Damaged;
        // A deletion carries no bytes; its length is the span it removes.
        const std::uint64_t carried =
            record->kind == JournalRecord::Kind::Delete ? 0 : record->length;
        // The untrusted length is compared with what is left of the file before the buffer is
        // resized, so a bad head cannot ask for more memory than the file holds.
        if (carried > fileBytes - at - kRecordHeadBytes)
            return ReplayOutcome::LastEditCut;
        bytes.resize(carried);
        if (!file.read(bytes.data(), static_cast<std::streamsize>(carried)) ||
            !recordIsWhole(head, bytes))
            return ReplayOutcome::Damaged;
        // The buffer moves into the record and back again at the end of the loop, so one
        // allocation serves every record.
        record->bytes = std::move(bytes);
        // Notes leave the text and the edit count alone; each one replaces the note before it, so
        // the newest remains.
        if (record->kind == JournalRecord::Kind::Note) {
            summary.note = record->bytes;
        } else {
            if (!apply(*record))
                return ReplayOutcome::Damaged;
            summary.textBytes = record->textBytes;
            ++summary.edits;
        }
        bytes = std::move(record->bytes);
    }
}

// An edit fits when it stays within the text and leaves it as long as it was recorded.
bool fits(const JournalRecord &record, std::uint64_t textBytes) {
    // A position past the end fails for both kinds.
    if (record.position > textBytes)
        return false;
    if (record.kind == JournalRecord::Kind::Insert)
        return record.textBytes == textBytes + record.length;
    // Written as `length <= textBytes - position` so that a huge length cannot overflow `position
    // + length`. Example: text 10, delete at 8 with length 3: 3 > 2, so it does not fit.
    return record.length <= textBytes - record.position &&
           record.textBytes == textBytes - record.length;
}

struct Opened {
    std::ifstream file;
    std::uint64_t fileBytes = 0;
    Head head;
};

// Opening at the end makes tellg the file's size; the seek then goes back to the start for
// readHead.
std::optional<Opened> open(const std::string &path) {
    Opened opened;
    opened.file.open(path, std::ios::binary | std::ios::ate);
    if (!opened.file)
        return std::nullopt;
    opened.fileBytes = static_cast<std::uint64_t>(opened.file.tellg());
    opened.file.seekg(0);
    std::optional<Head> head = readHead(opened.file);
    if (!head)
        return std::nullopt;
    opened.head = std::move(*head);
    return opened;
}

bool isTextBase(const Preamble &preamble) {
    return preamble.base.kind == JournalBase::Kind::Text;
}

// The records start after a text base; a base longer than the file is cut off.
bool skipBase(Opened &opened) {
    const Preamble &preamble = opened.head.preamble;
    const std::uint64_t baseBytes = isTextBase(preamble) ? preamble.baseBytes : 0;
    // readHead has read up to baseOffset, so this subtraction cannot wrap.
    if (baseBytes > opened.fileBytes - opened.head.baseOffset)
        return false;
    opened.file.seekg(static_cast<std::streamoff>(opened.head.baseOffset + baseBytes));
    return true;
}

// A base file whose identity cannot be read counts as missing; one whose identity differs from the
// recorded stamp counts as changed.
std::optional<ReplayOutcome> baseFileProblem(const JournalBase &base) {
    const std::optional<atomic::FileIdentity> stamp = atomic::identityOf(base.filePath);
    if (!stamp)
        return ReplayOutcome::BaseMissing;
    if (!(*stamp == base.fileStamp))
        return ReplayOutcome::BaseChanged;
    return std::nullopt;
}

} // namespace

// The length starts from the base: a text base's recorded length, or a file base's on-disk size
// from its stamp. A text base's CRC is not checked here; only its length is measured against the
// file.
std::optional<JournalSummary> summarizeJournal(const std::string &path) {
    std::optional<Opened> opened = open(path);
    if (!opened)
        return std::nullopt;
    const Preamble &preamble = opened->head.preamble;
    JournalSummary summary{preamble.base, {}, preamble.baseBytes, 0, ReplayOutcome::Whole};
    if (!isTextBase(preamble))
        summary.textBytes = static_cast<std::uint64_t>(preamble.base.fileStamp.size);
    if (!preamble.sealed) {
        summary.outcome = ReplayOutcome::BaseUnfinished;
        return summary;
    }
    if (!skipBase(*opened)) {
        summary.outcome = ReplayOutcome::BaseDamaged;
        return summary;
    }
    // A file base's decoded length is only known once it is read: lengths are not checked.
    summary.outcome = readRecords(opened->file, opened->fileBytes, summary,
                                  [](const JournalRecord &) { return true; });
    // The base check comes after the records, so its outcome replaces whatever the records gave.
    if (!isTextBase(preamble))
        if (const std::optional<ReplayOutcome> problem = baseFileProblem(preamble.base))
            summary.outcome = *problem;
    return summary;
}

std::optional<Replay> replayJournal(const std::string &path, const FileBaseReader &readFile) {
    std::optional<Opened> opened = open(path);
    if (!opened)
        return std::nullopt;
    const Preamble &preamble = opened->head.preamble;
    Replay replay;
    replay.summary.base = preamble.base;
    // Gives the replay with this outcome and an empty text.
    const auto nothing = [&](ReplayOutcome outcome) {
        replay.summary.outcome = outcome;
        return std::optional(std::move(replay));
    };
    if (!preamble.sealed)
        return nothing(ReplayOutcome::BaseUnfinished);
    std::string base;
    if (isTextBase(preamble)) {
        // Compared with the file before the resize, so the buffer never grows past what the file
        // could hold.
        if (preamble.baseBytes > opened->fileBytes - opened->head.baseOffset)
            return nothing(ReplayOutcome::BaseDamaged);
        base.resize(preamble.baseBytes);
        if (!opened->file.read(base.data(), static_cast<std::streamsize>(base.size())) ||
            crcOf(base) != preamble.baseCrc)
            return nothing(ReplayOutcome::BaseDamaged);
    } else {
        // The stamp is checked before the read so a different file is never read in place of the
        // base.
        if (const std::optional<ReplayOutcome> problem = baseFileProblem(preamble.base))
            return nothing(*problem);
        std::optional<std::string> read = readFile(preamble.base.filePath);
        if (!read)
            return nothing(ReplayOutcome::BaseMissing);
        // Changed while it was read: the bytes may be a mix of two versions.
        if (const std::optional<ReplayOutcome> problem = baseFileProblem(preamble.base))
            return nothing(*problem);
        base = std::move(*read);
        // baseBytes counts for nothing with a file base, so this only seeks to the records and
        // cannot fail.
        skipBase(*opened);
    }
    GapText text(std::move(base));
    // readRecords updates this after each edit it applies; with no edits it stays the base's
    // length.
    replay.summary.textBytes = text.size();
    replay.summary.outcome = readRecords(opened->file, opened->fileBytes, replay.summary,
                                         [&text](const JournalRecord &record) {
                                             // Checked against the text as it stands, so an edit
                                             // recorded on a different text is refused and the
                                             // outcome becomes Damaged.
                                             if (!fits(record, text.size()))
                                                 return false;
                                             if (record.kind == JournalRecord::Kind::Insert)
                                                 text.insert(record.position, record.bytes);
                                             else
                                                 text.erase(record.position, record.length);
                                             return true;
                                         });
    // The text is taken on every outcome that reached the records, including Damaged and
    // LastEditCut, so it holds the edits applied before reading stopped.
    replay.text = std::move(text).take();
    return replay;
}

} // namespace tally::journal
