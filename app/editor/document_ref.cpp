/*
 * Counts references to editor documents through the editor: DocumentRef retains on construction
 * and copy and releases in reset, and DocumentHold adds a read-only hold on top of one such
 * reference. The QPointer to the editor goes null once the editor is destroyed; reset then just
 * forgets the document. Moves empty their source, so each reference is released once.
 */
#include "document_ref.h"

#include "editor_view.h"

#include <utility>

namespace tally::app {

DocumentRef::DocumentRef(EditorView &editor, void *document)
    : m_editor(&editor), m_document(document) {
    m_editor->retain(m_document);
}

DocumentRef::DocumentRef(const DocumentRef &other)
    : m_editor(other.m_editor), m_document(other.m_document) {
    // An empty source takes no reference.
    if (m_editor && m_document)
        m_editor->retain(m_document);
}

DocumentRef::DocumentRef(DocumentRef &&other) noexcept
    : m_editor(std::move(other.m_editor)), m_document(std::exchange(other.m_document, nullptr)) {}

// The parameter is already a copy or a move; the swap hands the old reference to it, released as
// it goes.
DocumentRef &DocumentRef::operator=(DocumentRef other) noexcept {
    std::swap(m_editor, other.m_editor);
    std::swap(m_document, other.m_document);
    return *this;
}

DocumentRef::~DocumentRef() {
    reset();
}

// Without its editor the document went with the editor's Scintilla.
void DocumentRef::reset() {
    // Cleared before release, so a second reset releases nothing.
    if (void *document = std::exchange(m_document, nullptr); document && m_editor)
        m_editor->release(document);
    m_editor.clear();
}

DocumentHold::DocumentHold(DocumentHold &&other) noexcept
    : m_document(std::move(other.m_document)) {}

DocumentHold &DocumentHold::operator=(DocumentHold &&other) noexcept {
    if (this != &other) {
        reset();
        m_document = std::move(other.m_document);
    }
    return *this;
}

DocumentHold::~DocumentHold() {
    reset();
}

void DocumentHold::reset() {
    // The hold is dropped while this reference still counts, before the reference itself goes.
    if (m_document && m_document.m_editor)
        m_document.m_editor->unhold(m_document.pointer());
    m_document.reset();
}

} // namespace tally::app
