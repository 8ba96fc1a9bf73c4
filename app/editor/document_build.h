#pragma once

#include "document_loader.h"

#include <QThread>

#include <memory>
#include <string>

// Fills a document from a text on its own thread, for a text too large to take at once.
class DocumentBuild : public QThread {
    Q_OBJECT
public:
    DocumentBuild(std::unique_ptr<DocumentLoader> loader, std::shared_ptr<const std::string> text);
    ~DocumentBuild() override;

    // After `built`: the filled document, for EditorView::showDocument.
    std::unique_ptr<DocumentLoader> takeDocument();
    const std::shared_ptr<const std::string> &text() const { return m_text; }
    std::shared_ptr<const std::string> takeText() { return std::move(m_text); }

signals:
    void built();
    void failed();

private:
    void run() override;

    std::unique_ptr<DocumentLoader> m_loader;
    std::shared_ptr<const std::string> m_text;
};
