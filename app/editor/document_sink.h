#pragma once

#include "document_feed.h"
#include "document_loader.h"
#include "line_sink.h"
#include "run_error.h"

#include <cstddef>

namespace tally::app {

// Hands a run's lines straight into an editor document, within the window's byte limit: the
// result is written once, where the editor will show it, and taken in by the editor's side
// while the run goes on.
class DocumentSink final : public tally::LineSink {
public:
    // `copy` also takes every byte, on the feed's thread.
    DocumentSink(DocumentLoader &document, std::size_t byteLimit, DocumentFeed::Fill copy = {})
        : LineSink(kDefaultBlockSize, byteLimit), m_document(document, std::move(copy)),
          m_byteLimit(byteLimit) {}

    // After the run: returns once the document holds every line.
    void finish() {
        flush();
        m_document.finish();
    }

    // 1 when what was handed on ends in a line without a break, which no count includes.
    std::int64_t unbrokenLines() const { return m_endsUnbroken ? 1 : 0; }

private:
    void drain(std::string_view lines, std::int64_t) override {
        if (lines.size() >= m_byteLimit - m_bytes)
            throw tally::ResultTooLargeError();
        m_document.append(lines);
        m_bytes += lines.size();
        if (!lines.empty())
            m_endsUnbroken = lines.back() != '\n';
    }

    DocumentFeed m_document;
    std::size_t m_byteLimit;
    std::size_t m_bytes = 0;
    bool m_endsUnbroken = false;
};

} // namespace tally::app
