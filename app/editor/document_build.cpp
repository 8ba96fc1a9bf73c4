#include "document_build.h"

#include <new>

DocumentBuild::DocumentBuild(std::unique_ptr<DocumentLoader> loader,
                             std::shared_ptr<const std::string> text)
    : m_loader(std::move(loader)), m_text(std::move(text)) {}

DocumentBuild::~DocumentBuild() {
    stopAndWait();
}

void DocumentBuild::stopAndWait() {
    m_stop.store(true, std::memory_order_relaxed);
    wait();
}

void DocumentBuild::run() {
    try {
        if (m_loader->append(*m_text, &m_stop))
            emit built();
    } catch (const std::bad_alloc &) {
        emit failed();
    }
}
