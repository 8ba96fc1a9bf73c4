/*
 * Fills a DocumentLoader from a shared text on its own QThread: run appends the whole text and
 * signals built, or failed if memory runs out.
 */
#include "document_build.h"

#include "run_gate.h"

#include <new>

DocumentBuild::DocumentBuild(std::unique_ptr<DocumentLoader> loader,
                             std::shared_ptr<const std::string> text)
    : m_loader(std::move(loader)), m_text(std::move(text)) {}

DocumentBuild::~DocumentBuild() {
    wait();
}

std::unique_ptr<DocumentLoader> DocumentBuild::takeDocument() {
    // Waiting first means the loader is never handed over while run still writes it.
    wait();
    return std::move(m_loader);
}

void DocumentBuild::run() {
    RunGate::pass(RunGate::Point::Building);
    try {
        m_loader->append(*m_text);
        emit built();
    } catch (const std::bad_alloc &) {
        emit failed();
    }
}
