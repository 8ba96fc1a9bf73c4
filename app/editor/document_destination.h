#pragma once

#include "document_feed.h"
#include "document_loader.h"
#include "text_file_reader.h"

#include <memory>

namespace tally::app {

// A file's text read straight into an editor document, made with room for it on the reading
// thread: the file's bytes are written once, where the editor will show them, and taken in
// by the editor's side while the next block is read and checked.
class DocumentDestination final : public tally::files::TextDestination {
public:
    explicit DocumentDestination(const DocumentLoader::Factory &factory) : m_factory(factory) {}

    void begin(std::size_t expectedBytes) override {
        m_feed.reset();
        m_document.reset();
        m_document = m_factory.create(expectedBytes);
        m_feed = std::make_unique<DocumentFeed>(*m_document);
    }
    void append(std::string_view bytes) override { m_feed->append(bytes); }
    // After the last block: the document, once it holds every byte.
    std::unique_ptr<DocumentLoader> take() {
        if (m_feed)
            m_feed->finish();
        m_feed.reset();
        return std::move(m_document);
    }

private:
    DocumentLoader::Factory m_factory;
    std::unique_ptr<DocumentLoader> m_document;
    // Declared after the document, which it fills: it ends first.
    std::unique_ptr<DocumentFeed> m_feed;
};

} // namespace tally::app
