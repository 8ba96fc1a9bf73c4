/*
 * Writes one journal file using POSIX calls. create makes the file exclusively, writes the head
 * and starts a background thread. A text base is appended directly by the caller and then sealed,
 * which rewrites the preamble in place. add only queues records; writeBatches takes everything
 * queued, writes it, calls fdatasync, advances the count of durable records and wakes flush. The
 * first failure is kept by fail, which also empties the queue; after that add drops records and
 * the thread ends. All shared state except m_sealed is guarded by m_mutex.
 */
#include "journal_writer.h"

#include "journal_codec.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace tally::journal {

namespace {

// Reads errno, so it must be called straight after the call that failed.
std::string systemReason(const std::string &path) {
    return path + ": " + std::strerror(errno);
}

// The whole of `bytes` at the file's end, or the reason it could not be.
std::optional<std::string> writeAll(int fd, std::string_view bytes, const std::string &path) {
    // write may take only part of the bytes, so the loop goes on from where it stopped. An
    // interrupted call is retried, and zero bytes written counts as a failure.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return systemReason(path);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

} // namespace

std::unique_ptr<JournalWriter> JournalWriter::create(const std::string &path,
                                                     const JournalBase &base, std::string *whyNot) {
    // Only its owner may read what the user typed; an existing file is not taken over.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        if (whyNot)
            *whyNot = systemReason(path);
        return nullptr;
    }
    // A file base's bytes live on disk, so its preamble is written sealed from the start with no
    // base bytes or CRC.
    Preamble preamble{base, base.kind == JournalBase::Kind::File, 0, 0, 0};
    std::string head = encodeHead(preamble);
    // If the head cannot be written, the new file is removed so that no journal without a head is
    // left at `path`.
    if (const std::optional<std::string> reason = writeAll(fd, head, path)) {
        ::close(fd);
        ::unlink(path.c_str());
        if (whyNot)
            *whyNot = *reason;
        return nullptr;
    }
    std::unique_ptr<JournalWriter> writer(new JournalWriter(path, fd, std::move(head)));
    // For a file base seal() skips the rewrite but marks the writer sealed, which lets the thread
    // start writing records.
    if (base.kind == JournalBase::Kind::File)
        writer->seal();
    return writer;
}

JournalWriter::JournalWriter(std::string path, int fd, std::string head)
    : m_path(std::move(path)), m_fd(fd), m_head(std::move(head)) {
    // The thread starts in the body, after every member has been constructed.
    m_thread = std::thread([this] { writeBatches(); });
}

// The thread drains the queue before it exits only when sealed. For a writer never sealed, queued
// records are not written.
JournalWriter::~JournalWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
    m_thread.join();
    ::close(m_fd);
}

// Runs on the caller's thread; the writer's thread writes nothing before the seal, so the two
// never write to the file at the same time. The base CRC is chained piece by piece.
void JournalWriter::appendBase(std::string_view bytes) {
    if (failure())
        return;
    if (const std::optional<std::string> reason = writeAll(m_fd, bytes, m_path)) {
        fail(*reason);
        return;
    }
    m_baseBytes += bytes.size();
    m_baseCrc = crcOf(bytes, m_baseCrc);
}

// The preamble is rewritten in place: it is small enough to reach the disk whole, and its
// own check tells a torn one.
void JournalWriter::seal() {
    // The preamble is decoded from the head this writer encoded itself, which recovers the kind
    // and the stamp; the path comes from the rest of the head.
    Preamble preamble{};
    const std::optional<Preamble> written =
        decodePreamble(std::string_view(m_head).substr(kMagic.size()));
    preamble = *written;
    preamble.sealed = true;
    preamble.baseBytes = m_baseBytes;
    preamble.baseCrc = m_baseCrc;
    preamble.base.filePath = m_head.substr(kMagic.size() + kPreambleBytes);
    const std::string bytes = encodePreamble(preamble);
    // pwrite does not move the file offset, so later writes still go to the end of the file.
    if (preamble.base.kind == JournalBase::Kind::Text &&
        ::pwrite(m_fd, bytes.data(), bytes.size(), static_cast<off_t>(kMagic.size())) !=
            static_cast<ssize_t>(bytes.size()))
        fail(systemReason(m_path));
    {
        const std::lock_guard lock(m_mutex);
        m_sealed = true;
        // Asks for a sync even when the queue is empty, so the sealed preamble reaches the disk.
        m_syncWanted = true;
    }
    m_changed.notify_all();
}

void JournalWriter::add(JournalRecord record) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_failure)
            return;
        m_queue.push_back(std::move(record));
        // `m_added` counts every record handed over; flush waits for this count.
        ++m_added;
    }
    m_changed.notify_all();
}

bool JournalWriter::flush() {
    std::unique_lock lock(m_mutex);
    if (!m_sealed)
        return false;
    // An unsealed writer returns at once without waiting. The target is the count when flush is
    // called; records added later are not waited for.
    const std::uint64_t wanted = m_added;
    // Forces a pass, with its fdatasync, even when nothing is queued.
    m_syncWanted = true;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_durable >= wanted || m_failure; });
    return !m_failure;
}

void JournalWriter::setOnBatch(std::function<void(std::uint64_t, const std::string &)> onBatch) {
    const std::lock_guard lock(m_mutex);
    m_onBatch = std::move(onBatch);
}

std::uint64_t JournalWriter::recordsOnDisk() const {
    const std::lock_guard lock(m_mutex);
    return m_durable;
}

std::optional<std::string> JournalWriter::failure() const {
    const std::lock_guard lock(m_mutex);
    return m_failure;
}

// Only the first reason is kept. The callback runs outside the lock, so it may call back into the
// writer, and it reports 0 records.
void JournalWriter::fail(const std::string &reason) {
    std::function<void(std::uint64_t, const std::string &)> onBatch;
    {
        const std::lock_guard lock(m_mutex);
        if (m_failure)
            return;
        m_failure = reason;
        m_queue.clear();
        onBatch = m_onBatch;
    }
    m_changed.notify_all();
    if (onBatch)
        onBatch(0, reason);
}

// What gathers while one batch goes to the disk makes the next one: a burst of typing costs
// a few flushes, not one each.
void JournalWriter::writeBatches() {
    std::string bytes;
    for (;;) {
        std::vector<JournalRecord> batch;
        std::uint64_t upTo = 0;
        std::function<void(std::uint64_t, const std::string &)> onBatch;
        {
            std::unique_lock lock(m_mutex);
            // Wakes for closing or failure. Work only counts once sealed, so records queued before
            // the seal wait.
            m_changed.wait(lock, [&] {
                return m_closing || m_failure || (m_sealed && (!m_queue.empty() || m_syncWanted));
            });
            // On closing it goes on until the queue is empty and no sync is pending, then returns.
            if (m_failure || (m_closing && (!m_sealed || (m_queue.empty() && !m_syncWanted))))
                return;
            batch.swap(m_queue);
            // add pushes and counts under the same lock, so every record up to `upTo` is in this
            // batch.
            upTo = m_added;
            m_syncWanted = false;
            onBatch = m_onBatch;
        }
        bytes.clear();
        for (const JournalRecord &record : batch)
            appendRecord(bytes, record);
        batch.clear();
        std::optional<std::string> reason = writeAll(m_fd, bytes, m_path);
        // The sync follows the whole write, so a reported count never includes bytes still only in
        // the cache.
        if (!reason && ::fdatasync(m_fd) != 0)
            reason = systemReason(m_path);
        if (reason) {
            fail(*reason);
            return;
        }
        // Told before flush() returns for it.
        if (onBatch)
            onBatch(upTo, {});
        {
            const std::lock_guard lock(m_mutex);
            // Set after the callback, so a flush waiting for these records returns after the
            // callback has run.
            m_durable = upTo;
        }
        m_changed.notify_all();
    }
}

} // namespace tally::journal
