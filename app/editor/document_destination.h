#pragma once

#include "document_loader.h"
#include "text_file_reader.h"

#include <memory>

// A file's text read straight into an editor document, made with room for it on the reading
// thread: the file's bytes are written once, where the editor will show them.
class DocumentDestination final : public tally::files::TextDestination {
public:
    explicit DocumentDestination(const DocumentLoader::Factory &factory) : m_factory(factory) {}

    void begin(std::size_t expectedBytes) override {
        m_document.reset();
        m_document = m_factory.create(expectedBytes);
    }
    void append(std::string_view bytes) override { m_document->append(bytes); }
    std::unique_ptr<DocumentLoader> take() { return std::move(m_document); }

private:
    DocumentLoader::Factory m_factory;
    std::unique_ptr<DocumentLoader> m_document;
};
