#pragma once

#include <QPointer>

namespace tally::app {

class EditorView;

// One reference to a document of the editor's: it stays alive, shown or not, while any
// reference to it lasts. The last one to go frees it off the interface thread when the
// editor built it. Copies are further references to the same document.
class DocumentRef {
public:
    DocumentRef() = default;
    DocumentRef(const DocumentRef &other);
    DocumentRef(DocumentRef &&other) noexcept;
    DocumentRef &operator=(DocumentRef other) noexcept;
    ~DocumentRef();

    explicit operator bool() const { return m_document != nullptr; }
    bool operator==(const DocumentRef &other) const { return m_document == other.m_document; }
    bool operator!=(const DocumentRef &other) const { return !(*this == other); }
    void reset();

private:
    friend class EditorView;
    friend class DocumentHold;
    DocumentRef(EditorView &editor, void *document);
    void *pointer() const { return m_document; }

    QPointer<EditorView> m_editor;
    void *m_document = nullptr;
};

// A reference that also keeps the document read-only whenever it is shown: a worker reads
// its bytes in place until the hold goes.
class DocumentHold {
public:
    DocumentHold() = default;
    DocumentHold(DocumentHold &&other) noexcept;
    DocumentHold &operator=(DocumentHold &&other) noexcept;
    DocumentHold(const DocumentHold &) = delete;
    DocumentHold &operator=(const DocumentHold &) = delete;
    ~DocumentHold();

    explicit operator bool() const { return bool(m_document); }
    const DocumentRef &document() const { return m_document; }
    void reset();

private:
    friend class EditorView;
    explicit DocumentHold(DocumentRef document) : m_document(std::move(document)) {}

    DocumentRef m_document;
};

} // namespace tally::app
