// A journal harmed on the disk, or cut off by the end of its process, gives back what can be
// trusted and says how it ended; it never gives a wrong text.
#include "journal_codec.h"
#include "journal_fixture.h"

namespace tally::journal::testing {
namespace {

const std::string kBase = "base text\n";

// Three edits: "base text\n" -> "A base text\n" -> "A base\n" -> "A base\nZ".
std::vector<JournalRecord> threeEdits() {
    return {JournalRecord::insertion(0, "A ", 12), JournalRecord::deletion(6, 5, 7),
            JournalRecord::insertion(7, "Z", 8)};
}

std::size_t recordsStart() {
    return kMagic.size() + kPreambleBytes + kBase.size();
}

struct DamageCase {
    const char *name;
    void (*harm)(std::string &bytes);
    ReplayOutcome outcome;
    std::string text;
    std::uint64_t edits;
};

class JournalDamage : public JournalFolder, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(JournalDamage, restoresWhatCanBeTrusted) {
    const DamageCase &damage = GetParam();
    const std::string path = writeJournal(kBase, threeEdits());
    std::string bytes = readAll(path);
    damage.harm(bytes);
    writeAll(path, bytes);
    const std::optional<Replay> replay = replayJournal(path, readRaw);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->summary.outcome, damage.outcome);
    EXPECT_EQ(replay->text, damage.text);
    EXPECT_EQ(replay->summary.edits, damage.edits);
    // The summary, which does not read a text base, agrees on the edits' side.
    if (holdsText(damage.outcome)) {
        EXPECT_EQ(summarizeJournal(path)->outcome, damage.outcome);
        EXPECT_EQ(summarizeJournal(path)->textBytes, damage.text.size());
    }
}

const DamageCase kDamageCases[] = {
    {"untouched", [](std::string &) {}, ReplayOutcome::Whole, "A base\nZ", 3},
    {"lastEditCutInItsBytes", [](std::string &b) { b.pop_back(); }, ReplayOutcome::LastEditCut,
     "A base\n", 2},
    {"lastEditCutInItsHead", [](std::string &b) { b.resize(b.size() - 20); },
     ReplayOutcome::LastEditCut, "A base\n", 2},
    {"halfWrittenHeadAfterAll", [](std::string &b) { b += "I\x01"; }, ReplayOutcome::LastEditCut,
     "A base\nZ", 3},
    {"middleEditHarmed",
     [](std::string &b) { b[recordsStart() + kRecordHeadBytes + 2 + 3] ^= 0x40; },
     ReplayOutcome::Damaged, "A base text\n", 1},
    {"firstEditBytesHarmed", [](std::string &b) { b[recordsStart() + kRecordHeadBytes] = 'B'; },
     ReplayOutcome::Damaged, kBase, 0},
    {"garbageAfterTheEdits", [](std::string &b) { b += std::string(40, 'x'); },
     ReplayOutcome::Damaged, "A base\nZ", 3},
    {"baseHarmed", [](std::string &b) { b[kMagic.size() + kPreambleBytes + 1] = 'X'; },
     ReplayOutcome::BaseDamaged, "", 0},
    {"baseCut", [](std::string &b) { b.resize(recordsStart() - 1); }, ReplayOutcome::BaseDamaged,
     "", 0},
    {"baseNeverSealed",
     [](std::string &b) {
         std::optional<Preamble> preamble =
             decodePreamble(std::string_view(b).substr(kMagic.size()));
         preamble->sealed = false;
         b.replace(kMagic.size(), kPreambleBytes, encodePreamble(*preamble));
     },
     ReplayOutcome::BaseUnfinished, "", 0},
};

INSTANTIATE_TEST_SUITE_P(OnDisk, JournalDamage, ::testing::ValuesIn(kDamageCases),
                         [](const auto &info) { return std::string(info.param.name); });

// An edit whose place or length does not fit the text as rebuilt so far is not applied: a
// wrong text is worse than a shorter history.
TEST_F(JournalFolder, editsThatDoNotFitEndTheReplay) {
    const std::vector<std::vector<JournalRecord>> unfitting = {
        {JournalRecord::insertion(11, "x", 11)}, // past the end
        {JournalRecord::insertion(0, "x", 99)},  // another length after
        {JournalRecord::deletion(8, 5, 5)},      // beyond the end
        {JournalRecord::insertion(0, "x", 11), JournalRecord::deletion(0, 1, 9)},
    };
    for (const std::vector<JournalRecord> &records : unfitting) {
        const std::string path = writeJournal(kBase, records);
        const std::optional<Replay> replay = replayJournal(path, readRaw);
        EXPECT_EQ(replay->summary.outcome, ReplayOutcome::Damaged);
        EXPECT_EQ(replay->summary.edits, records.size() - 1);
        std::filesystem::remove(path);
    }
}

} // namespace
} // namespace tally::journal::testing
