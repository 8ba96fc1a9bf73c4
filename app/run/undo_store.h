#pragma once

#include <QPointer>

class EditorView;
class QAbstractButton;

// What Undo gives back: the editor's document as it was before the latest run, Help or Clear
// replaced it, kept whole and read-only (EditorView::holdDocument), so that Undo is a swap of
// documents at any size and gives back every byte as it was.
class UndoStore {
public:
    UndoStore(EditorView &editor, QAbstractButton &undoButton);
    ~UndoStore();
    UndoStore(const UndoStore &) = delete;
    UndoStore &operator=(const UndoStore &) = delete;

    // A document that is no longer shown, with a hold the store takes over, becomes what Undo
    // brings back; the one kept before is let go.
    void keep(void *document);
    // Shows the kept document again; false when there is none.
    bool undo();

private:
    QPointer<EditorView> m_editor;
    QAbstractButton &m_undoButton;
    void *m_document = nullptr;
};
