#pragma once

#include "document_loader.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tally::app {

// Fills a document on a thread of its own from the bytes handed to it, so that making a text
// and Scintilla's taking of it (a look at every byte and an entry per line) run side by side.
// The bytes are copied into a few small blocks; a writer that gets ahead waits for a free
// one. What the filling throws (std::bad_alloc) comes back from the next call.
class DocumentFeed {
public:
    static constexpr std::size_t kBlockBytes = std::size_t{512} << 10;

    // Takes each block in, on the feed's thread; what it throws ends the feed.
    using Fill = std::function<void(std::string_view)>;

    // `copy`, when given, also takes each block, after the document (a recovery base).
    explicit DocumentFeed(DocumentLoader &document, Fill copy = {});
    explicit DocumentFeed(Fill fill);
    // Without `finish`, what is still waiting is dropped, not filled in.
    ~DocumentFeed();
    DocumentFeed(const DocumentFeed &) = delete;
    DocumentFeed &operator=(const DocumentFeed &) = delete;

    void append(std::string_view bytes);
    // Returns once every byte handed on is in the document.
    void finish();

private:
    void handOn();
    void takeBlocksIn();
    void throwIfFailed();

    Fill m_fill;
    std::string m_filling;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::string> m_full;
    std::vector<std::string> m_free;
    std::exception_ptr m_failure;
    bool m_working = false;
    bool m_closing = false;
    std::thread m_thread;
};

} // namespace tally::app
