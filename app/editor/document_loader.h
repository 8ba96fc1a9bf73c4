#pragma once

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

    // Appends the bytes as they are. The first call sizes the document's buffer for its
    // bytes, so a whole text given at once is never copied to grow. Throws std::bad_alloc
    // when the document cannot hold them.
    void append(std::string_view bytes);

    // For EditorView: the document with its reference, which the caller now owns, and the
    // loader's own view of it, through which it can be released on any thread.
    struct Handle {
        void *document;
        ScintillaLoader *loader;
    };
    Handle takeDocument();

private:
    explicit DocumentLoader(ScintillaLoader *loader) : m_loader(loader) {}
    ScintillaLoader *m_loader;
};
