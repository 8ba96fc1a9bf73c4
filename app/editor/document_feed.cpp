/*
 * Copies appended bytes into blocks of kBlockBytes and queues full ones for a thread of its own
 * that runs the fill on each, so the writer keeps going while earlier blocks are taken in. The
 * writer fills m_filling without the lock. handOn moves that block into m_full under m_mutex and
 * takes back a used buffer from m_free. takeBlocksIn pops a block, runs m_fill unlocked, then
 * returns the buffer. One condition variable signals every change of queue, working flag, failure
 * or closing. The first exception from the fill is kept and rethrown by the writer's next handOn
 * or finish.
 */
#include "document_feed.h"

#include <algorithm>
#include <utility>

namespace tally::app {

namespace {

// Enough for the writer to keep going while a block is filled in, and little memory.
constexpr std::size_t kBlocksWaiting = 4;

} // namespace

// The document takes each block before `copy` does, so when append throws, `copy` never sees that
// block.
DocumentFeed::DocumentFeed(DocumentLoader &document, Fill copy)
    : DocumentFeed([&document, copy = std::move(copy)](std::string_view bytes) {
          document.append(bytes);
          if (copy)
              copy(bytes);
      }) {}

DocumentFeed::DocumentFeed(Fill fill) : m_fill(std::move(fill)) {
    m_filling.reserve(kBlockBytes);
    // Started last in the body, so the thread only sees members that are already built.
    m_thread = std::thread([this] { takeBlocksIn(); });
}

DocumentFeed::~DocumentFeed() {
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
        // Queued blocks are dropped; a block already inside m_fill finishes before join returns.
        m_full.clear();
    }
    m_changed.notify_all();
    m_thread.join();
}

void DocumentFeed::append(std::string_view bytes) {
    while (!bytes.empty()) {
        // Example: with 500 KiB in the block and 20 KiB given, 12 KiB fill it and it is handed on;
        // the other 8 KiB start the next block. The min keeps an oversized block from wrapping the
        // subtraction.
        const std::size_t room = kBlockBytes - std::min(kBlockBytes, m_filling.size());
        const std::size_t taken = std::min(room, bytes.size());
        m_filling.append(bytes.data(), taken);
        bytes.remove_prefix(taken);
        // handOn throws on an earlier failure, leaving the rest of `bytes` unappended.
        if (m_filling.size() >= kBlockBytes)
            handOn();
    }
}

void DocumentFeed::finish() {
    if (!m_filling.empty())
        handOn();
    std::unique_lock lock(m_mutex);
    // m_working is checked as well because a block is popped before its fill ends; an empty queue
    // alone does not mean it is in the document.
    m_changed.wait(lock, [this] { return m_failure || (m_full.empty() && !m_working); });
    lock.unlock();
    throwIfFailed();
}

// Queues the block being written and takes a free one, waiting while all are full.
void DocumentFeed::handOn() {
    std::unique_lock lock(m_mutex);
    // Back-pressure: at most kBlocksWaiting full blocks queue up before the writer waits.
    m_changed.wait(lock, [this] { return m_failure || m_full.size() < kBlocksWaiting; });
    if (m_failure) {
        lock.unlock();
        throwIfFailed();
    }
    m_full.push_back(std::exchange(m_filling, {}));
    if (!m_free.empty()) {
        m_filling = std::move(m_free.back());
        m_free.pop_back();
    }
    lock.unlock();
    m_changed.notify_all();
    // A reused buffer still holds its old bytes. A fresh one from the exchange is empty and gets
    // its room here.
    m_filling.clear();
    m_filling.reserve(kBlockBytes);
}

void DocumentFeed::takeBlocksIn() {
    std::unique_lock lock(m_mutex);
    while (true) {
        // Closing is checked first, so the destructor ends the loop even if blocks are still
        // queued.
        m_changed.wait(lock, [this] { return m_closing || !m_full.empty(); });
        if (m_closing)
            return;
        std::string block = std::move(m_full.front());
        m_full.pop_front();
        m_working = true;
        lock.unlock();
        std::exception_ptr failure;
        try {
            m_fill(block);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        m_working = false;
        m_free.push_back(std::move(block));
        if (failure && !m_failure)
            m_failure = failure;
        m_changed.notify_all();
        // Once any block has failed the thread stops; the waits in handOn and finish wake on
        // m_failure instead of on an empty queue.
        if (m_failure)
            return;
    }
}

void DocumentFeed::throwIfFailed() {
    std::lock_guard lock(m_mutex);
    if (m_failure)
        std::rethrow_exception(m_failure);
}

} // namespace tally::app
