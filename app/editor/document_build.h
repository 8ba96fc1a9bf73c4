#pragma once

#include "document_loader.h"

#include <QThread>

#include <atomic>
#include <memory>
#include <string>

// Fills a document from a text on its own thread, for a text too large to take at once.
class DocumentBuild : public QThread {
    Q_OBJECT
public:
    DocumentBuild(std::unique_ptr<DocumentLoader> loader, std::shared_ptr<const std::string> text);
    ~DocumentBuild() override;

    // Ends the build without a document and waits until it has ended.
    void stopAndWait();
    // After `built`: the filled document, for EditorView::showDocument.
    std::unique_ptr<DocumentLoader> takeDocument() { return std::move(m_loader); }
    const std::shared_ptr<const std::string> &text() const { return m_text; }

signals:
    void built();
    void failed();

private:
    void run() override;

    std::unique_ptr<DocumentLoader> m_loader;
    std::shared_ptr<const std::string> m_text;
    std::atomic<bool> m_stop{false};
};
