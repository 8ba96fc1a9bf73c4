#pragma once

#include <atomic>
#include <memory>
#include <string_view>

class EditorView;
class ScintillaLoader;

// An editor document built away from the editor: created on the interface thread, filled on
// one other thread (or the same), then shown by the editor in one swap. A document that is
// never shown is freed with its owner, on whatever thread that is.
class DocumentLoader {
public:
    // Without per-character style bytes, which a plain-text editor never reads.
    static std::unique_ptr<DocumentLoader> create(const EditorView &editor);
    ~DocumentLoader();
    DocumentLoader(const DocumentLoader &) = delete;
    DocumentLoader &operator=(const DocumentLoader &) = delete;

    // Appends bytes as they are, in slices, until done or until `stop` is set; returns
    // whether all were added. Throws std::bad_alloc when the document cannot grow.
    bool append(std::string_view bytes, const std::atomic<bool> *stop = nullptr);

    // For EditorView: the document with its reference, which the caller now owns.
    void *takeDocument();

private:
    explicit DocumentLoader(ScintillaLoader *loader) : m_loader(loader) {}
    ScintillaLoader *m_loader;
};
