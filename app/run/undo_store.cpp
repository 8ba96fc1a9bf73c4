#include "undo_store.h"

#include "editor_view.h"

#include <QAbstractButton>

#include <utility>

UndoStore::UndoStore(EditorView &editor, QAbstractButton &undoButton)
    : m_editor(&editor), m_undoButton(undoButton) {}

// Without its editor the document goes with the program.
UndoStore::~UndoStore() {
    if (m_document && m_editor)
        m_editor->releaseDocument(m_document);
}

void UndoStore::keep(void *document) {
    if (void *older = std::exchange(m_document, document))
        m_editor->releaseDocument(older);
    m_undoButton.setEnabled(true);
}

// One level: Undo is disabled until the next run, Help or Clear keeps a document again.
bool UndoStore::undo() {
    void *document = std::exchange(m_document, nullptr);
    if (!document)
        return false;
    m_undoButton.setEnabled(false);
    m_editor->showHeldDocument(document);
    m_editor->releaseDocument(document);
    return true;
}
