#pragma once

#include "journal_base.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tally::journal {

// How much of a journal could be brought back.
enum class ReplayOutcome {
    Whole,          // the base and every edit
    LastEditCut,    // the file ends inside an edit (the process ended while writing it)
    Damaged,        // an edit fails its check or does not fit the text: the ones before it count
    BaseUnfinished, // the text base was never sealed: nothing to restore
    BaseDamaged,    // the text base fails its check: nothing to restore
    BaseChanged,    // the base file is not the one the edits were made on: nothing to restore
    BaseMissing,    // the base file is gone or cannot be read: nothing to restore
};

// Whether the text holds the base and the edits that could be read (all or the first ones).
inline bool holdsText(ReplayOutcome outcome) {
    return outcome == ReplayOutcome::Whole || outcome == ReplayOutcome::LastEditCut ||
           outcome == ReplayOutcome::Damaged;
}

// A journal as far as it can be read without its base: whom it belongs to, the text's
// length after the last edit that could be read, and how the reading ended.
struct JournalSummary {
    JournalBase base;
    std::string note; // the newest note
    std::uint64_t textBytes = 0;
    std::uint64_t edits = 0; // read whole
    ReplayOutcome outcome = ReplayOutcome::Whole;
};

struct Replay {
    JournalSummary summary; // its outcome includes the base's check
    std::string text;
};

// Reads a file base as the editor held it (decoded), or nothing when it cannot.
using FileBaseReader = std::function<std::optional<std::string>(const std::string &path)>;

// Nothing for a file that is not a journal.
std::optional<JournalSummary> summarizeJournal(const std::string &path);
// The base with the edits replayed on it. A base file is read only while its stamp is the
// one the journal names, so edits never land on another text.
std::optional<Replay> replayJournal(const std::string &path, const FileBaseReader &readFile);

} // namespace tally::journal
