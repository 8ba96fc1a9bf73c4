#pragma once

#include "document_loader.h"

#include <QThread>

#include <cstddef>
#include <memory>
#include <string>

// Up to this size the editor takes a text at once, within a few milliseconds; a larger one
// is built into a document on its own thread while the window shows the hand-over.
constexpr std::size_t kAtOnceBytes = std::size_t{4} << 20;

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

// Connected before it starts, so that a quick build cannot finish unheard.
template <class Receiver>
std::unique_ptr<DocumentBuild>
startDocumentBuild(const EditorView &editor, std::shared_ptr<const std::string> text,
                   Receiver *receiver, void (Receiver::*built)(), void (Receiver::*failed)()) {
    auto build = std::make_unique<DocumentBuild>(DocumentLoader::create(editor), std::move(text));
    QObject::connect(build.get(), &DocumentBuild::built, receiver, built);
    QObject::connect(build.get(), &DocumentBuild::failed, receiver, failed);
    build->start(QThread::NormalPriority);
    return build;
}
