#pragma once

#include "document_loader.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Fills a document on a thread of its own from the bytes handed to it, so that making a text
// and Scintilla's taking of it (a look at every byte and an entry per line) run side by side.
// The bytes are copied into a few small blocks; a writer that gets ahead waits for a free
// one. What the filling throws (std::bad_alloc) comes back from the next call.
class DocumentFeed {
public:
    static constexpr std::size_t kBlockBytes = std::size_t{512} << 10;

    explicit DocumentFeed(DocumentLoader &document);
    // Without `finish`, what is still waiting is dropped, not filled in.
    ~DocumentFeed();
    DocumentFeed(const DocumentFeed &) = delete;
    DocumentFeed &operator=(const DocumentFeed &) = delete;

    void append(std::string_view bytes);
    // Returns once every byte handed on is in the document.
    void finish();

private:
    void handOn();
    void fill();
    void throwIfFailed();

    DocumentLoader &m_document;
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
