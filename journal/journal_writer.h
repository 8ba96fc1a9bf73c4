#pragma once

#include "journal_base.h"
#include "journal_record.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tally::journal {

// Appends to one journal file. Records are only queued by the caller (a lock and a move, so
// that typing never waits for the disk); a thread of the writer's own writes what has
// gathered in one go and flushes it to the disk, batch after batch. A text base is written
// by whoever has its bytes, then sealed; records queued before that wait for it.
class JournalWriter {
public:
    // A new journal at `path`, for its owner alone; nothing when it cannot be made (`whyNot`).
    // A file base is sealed at once.
    static std::unique_ptr<JournalWriter> create(const std::string &path, const JournalBase &base,
                                                 std::string *whyNot = nullptr);
    // Writes and flushes what is queued, then ends its thread.
    ~JournalWriter();
    JournalWriter(const JournalWriter &) = delete;
    JournalWriter &operator=(const JournalWriter &) = delete;

    // A text base's bytes, in order, from one thread at a time, before the seal.
    void appendBase(std::string_view bytes);
    // The text base is whole; until then the journal restores nothing.
    void seal();
    bool isSealed() const { return m_sealed.load(); }

    // From any thread.
    void add(JournalRecord record);
    // Returns once every record added before is on the disk, or has failed; false for a base
    // that is not sealed or a failure.
    bool flush();
    // Called on the writer's thread after each batch is on the disk (`failure` when it is
    // not); set before the first record.
    void setOnBatch(std::function<void(std::uint64_t records, const std::string &failure)> onBatch);

    // How many records added so far are on the disk.
    std::uint64_t recordsOnDisk() const;
    const std::string &path() const { return m_path; }
    std::optional<std::string> failure() const;

private:
    JournalWriter(std::string path, int fd, std::string head);
    void writeBatches();
    void fail(const std::string &reason);

    const std::string m_path;
    const int m_fd;
    std::string m_head;
    std::uint64_t m_baseBytes = 0;
    std::uint32_t m_baseCrc = 0;
    std::atomic<bool> m_sealed{false};

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<JournalRecord> m_queue;
    std::uint64_t m_added = 0;
    std::uint64_t m_durable = 0;
    bool m_syncWanted = false;
    bool m_closing = false;
    std::optional<std::string> m_failure;
    std::function<void(std::uint64_t, const std::string &)> m_onBatch;
    std::thread m_thread;
};

} // namespace tally::journal
