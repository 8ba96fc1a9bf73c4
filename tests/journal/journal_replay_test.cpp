// A journal gives back its base with every edit made on it, whatever the edit, and only on
// the base it was made on.
#include "journal_fixture.h"

#include <filesystem>

namespace tally::journal::testing {
namespace {

// An edit as the editor reports it: a deletion, then an insertion, at one place.
struct Edit {
    // Byte offset in the text as it stood before this edit; `deleted` bytes are removed there,
    // then `inserted` is placed at the same offset.
    std::uint64_t position;
    std::uint64_t deleted;
    std::string inserted;
};

// One parameterized case: the base text, edits applied in order, and the text the replay must
// give.
struct EditCase {
    const char *name;
    std::string base;
    std::vector<Edit> edits;
    std::string expected;
};

// The records the editor's notifications make of the edits, with the lengths after each.
std::vector<JournalRecord> recordsOf(std::string text, const std::vector<Edit> &edits) {
    std::vector<JournalRecord> records;
    for (const Edit &edit : edits) {
        // A deletion record is written only when bytes were removed; its last argument is the
        // text's length after the erase.
        if (edit.deleted > 0) {
            text.erase(edit.position, edit.deleted);
            records.push_back(JournalRecord::deletion(edit.position, edit.deleted, text.size()));
        }
        // An insertion is recorded when nothing was deleted, even an empty one as in emptyInsert,
        // or when there is text to insert. A replacement therefore makes two records: {4, 3,
        // "three"} on "one two" gives deletion(4, 3, 4), then insertion(4, "three", 9).
        if (edit.deleted == 0 || !edit.inserted.empty()) {
            text.insert(edit.position, edit.inserted);
            records.push_back(JournalRecord::insertion(edit.position, edit.inserted, text.size()));
        }
    }
    return records;
}

class JournalEdits : public JournalFolder, public ::testing::WithParamInterface<EditCase> {};

// Writes the case's records, replays them and checks four things: the outcome is Whole, the text
// matches, every record counts as an edit, and the summary reports the final byte length.
TEST_P(JournalEdits, replayGivesTheEditedText) {
    const EditCase &edit = GetParam();
    const std::vector<JournalRecord> records = recordsOf(edit.base, edit.edits);
    const std::string path = writeJournal(edit.base, records);
    const std::optional<Replay> replay = replayJournal(path, readRaw);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->summary.outcome, ReplayOutcome::Whole);
    EXPECT_EQ(replay->text, edit.expected);
    EXPECT_EQ(replay->summary.edits, records.size());

    const std::optional<JournalSummary> summary = summarizeJournal(path);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->outcome, ReplayOutcome::Whole);
    EXPECT_EQ(summary->textBytes, edit.expected.size());
    // The journal file must give no access to group or others.
    EXPECT_EQ(std::filesystem::status(path).permissions() &
                  (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

// Even steps insert at offset 0 and odd steps at 1000 + i, so i = 1 inserts at 1001 and i = 2 at
// 0. Twenty-five inserts of each kind, each adding "ab", grow the 2000 dots to 2100 bytes.
std::vector<Edit> typingBackAndForth() {
    // Edits far apart and back again move the rebuilt text's gap both ways.
    std::vector<Edit> edits;
    for (int i = 0; i < 50; ++i)
        edits.push_back({static_cast<std::uint64_t>(i % 2 == 0 ? 0 : 1000 + i), 0, "ab"});
    return edits;
}

const EditCase kEditCases[] = {
    {"insertAtStart", "line\n", {{0, 0, "new "}}, "new line\n"},
    {"insertAtEnd", "line\n", {{5, 0, "more\n"}}, "line\nmore\n"},
    {"insertInside", "ac", {{1, 0, "b"}}, "abc"},
    {"deleteAtStart", "xline", {{0, 1, ""}}, "line"},
    {"deleteAtEnd", "line\n\n", {{5, 1, ""}}, "line\n"},
    {"deleteAll", "all of it", {{0, 9, ""}}, ""},
    {"replace", "one two", {{4, 3, "three"}}, "one three"},
    {"multiByteUtf8", "дом", {{2, 2, "ы"}, {6, 0, "🙂"}}, "дым🙂"},
    {"emptyInsert", "same", {{2, 0, ""}}, "same"},
    {"emptyBase", "", {{0, 0, "typed"}, {5, 0, "\r\n"}}, "typed\r\n"},
    {"noEdits", "as it was\n", {}, "as it was\n"},
    {"anyBytes",
     std::string("\0\xff\n", 3),
     {{1, 0, std::string("\0", 1)}},
     std::string("\0\0\xff\n", 4)},
    {"typingBackAndForth", std::string(2000, '.'), typingBackAndForth(),
     [] {
         // Each edit deletes nothing, so every record is an insertion, and applying the records'
         // bytes at their positions builds the expected text.
         std::string text(2000, '.');
         for (const JournalRecord &record : recordsOf(text, typingBackAndForth()))
             text.insert(record.position, record.bytes);
         return text;
     }()},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, JournalEdits, ::testing::ValuesIn(kEditCases),
                         [](const auto &info) { return std::string(info.param.name); });

using JournalBaseFile = JournalFolder;

// Edits are replayed on the opened file only while it is the file they were made on.
TEST_F(JournalBaseFile, replaysOnlyOnTheSameFile) {
    const std::string file = pathOf("text.txt");
    writeAll(file, "first\nsecond\n");
    const std::string path = pathOf("a.journal");
    {
        std::unique_ptr<JournalWriter> writer =
            JournalWriter::create(path, JournalBase::file(file, *atomic::identityOf(file)));
        ASSERT_TRUE(writer);
        // Offset 6 is just after "first\n"; the length after, 28, is the 13 bytes of the file plus
        // the 15 inserted.
        writer->add(JournalRecord::insertion(6, "one and a half\n", 28));
        // A note record adds no text; it is returned as summary.note.
        writer->add(JournalRecord::note("owner=me"));
        ASSERT_TRUE(writer->flush());
    }
    std::optional<Replay> replay = replayJournal(path, readRaw);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->summary.outcome, ReplayOutcome::Whole);
    EXPECT_EQ(replay->text, "first\none and a half\nsecond\n");
    EXPECT_EQ(replay->summary.note, "owner=me");
    EXPECT_EQ(replay->summary.base.filePath, file);

    // Another program's save: the same length, another time.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) +
                                               std::chrono::seconds(5));
    replay = replayJournal(path, readRaw);
    // Moving the modification time forward while keeping the size is enough to make the base count
    // as changed, and then no text is given back.
    EXPECT_EQ(replay->summary.outcome, ReplayOutcome::BaseChanged);
    EXPECT_TRUE(replay->text.empty());
    EXPECT_EQ(summarizeJournal(path)->outcome, ReplayOutcome::BaseChanged);
    // The summary still reports the note when the base has changed.
    EXPECT_EQ(summarizeJournal(path)->note, "owner=me");

    std::filesystem::remove(file);
    // Once the base file is gone, replay reports BaseMissing.
    EXPECT_EQ(replayJournal(path, readRaw)->summary.outcome, ReplayOutcome::BaseMissing);
}

// The edits typed while a run's result is still being written as the base follow it.
TEST_F(JournalBaseFile, editsWaitForTheBase) {
    const std::string path = pathOf("a.journal");
    std::unique_ptr<JournalWriter> writer = JournalWriter::create(path, JournalBase::text());
    ASSERT_TRUE(writer);
    writer->add(JournalRecord::insertion(3, "!", 4));
    // Until the base is sealed, flush fails and replay sees BaseUnfinished.
    EXPECT_FALSE(writer->flush());
    EXPECT_EQ(replayJournal(path, readRaw)->summary.outcome, ReplayOutcome::BaseUnfinished);
    writer->appendBase("a");
    writer->appendBase("bc");
    writer->seal();
    ASSERT_TRUE(writer->flush());
    // The base arrives in pieces ("a" then "bc"), and the insertion added earlier at offset 3 then
    // lands after them, giving "abc!".
    EXPECT_EQ(replayJournal(path, readRaw)->text, "abc!");
    // create refuses a path where a journal already exists.
    EXPECT_FALSE(JournalWriter::create(path, JournalBase::text())); // never over another
}

TEST_F(JournalBaseFile, otherFilesAreNoJournal) {
    const std::string path = pathOf("other");
    // None of these count as a journal: an empty file, a header of another kind, or the journal
    // header followed only by zero bytes.
    for (const std::string &bytes :
         {std::string(), std::string("tallyline recovery copy 1\nfile=\n\n"),
          std::string("tallyline recovery journal 1\n") + std::string(56, '\0')}) {
        writeAll(path, bytes);
        EXPECT_FALSE(summarizeJournal(path));
        EXPECT_FALSE(replayJournal(path, readRaw));
    }
}

} // namespace
} // namespace tally::journal::testing
