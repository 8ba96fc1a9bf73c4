#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace tally::app {

class EditorView;
class ScintillaLoader;

// An editor document built away from the editor: created and filled on one other thread (or
// the interface thread), then shown by the editor in one swap. A document that is never shown
// is freed with its owner, on whatever thread that is.
class DocumentLoader {
public:
    // Makes documents for an editor on any thread. Taken on the interface thread, it calls
    // the editor's Scintilla directly (its direct function) and only to create a document,
    // which stands on its own and touches nothing of the editor: so a large document's room
    // is made on the thread that fills it, not on the window's.
    class Factory {
    public:
        explicit Factory(const EditorView &editor);
        // Without per-character style bytes, which a plain-text editor never reads; with room
        // for about `expectedBytes`, so that a text that fits is never copied to grow (the
        // room is written once when it is made). Throws std::bad_alloc when there is none.
        std::unique_ptr<DocumentLoader> create(std::size_t expectedBytes = 0) const;

    private:
        using DirectFunction = std::intptr_t (*)(std::intptr_t, unsigned int, std::uintptr_t,
                                                 std::intptr_t);
        DirectFunction m_function;
        std::intptr_t m_scintilla;
    };

    // On the interface thread: Factory(editor).create(expectedBytes).
    static std::unique_ptr<DocumentLoader> create(const EditorView &editor,
                                                  std::size_t expectedBytes = 0);
    ~DocumentLoader();
    DocumentLoader(const DocumentLoader &) = delete;
    DocumentLoader &operator=(const DocumentLoader &) = delete;

    // Appends the bytes as they are; past its room the document grows, which copies it.
    // Throws std::bad_alloc when the document cannot hold them.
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

} // namespace tally::app
