#pragma once

#include "operation_kind.h"
#include "operation_workers.h"

#include <QObject>

#include <memory>
#include <string>

class DocumentBuild;
class EditorView;
class TextCapture;
class QAbstractButton;

// What Undo gives back: the editor's text as a run over it started, kept as a copy or, after
// Generate over a large text, as the old document itself; and the way back into the editor,
// built on a thread when the text is too large to take at once.
class UndoStore : public QObject {
    Q_OBJECT
public:
    UndoStore(EditorView &editor, QAbstractButton &undoButton);
    ~UndoStore() override;

    // The text the next run reads and Undo keeps; empty until keepEditorText fills it.
    std::shared_ptr<std::string> openForRun();
    // Returns true while a large text is still being copied into `text`: `captured` tells
    // when the run may start. Generate reads no text unless `readsText`.
    bool keepEditorText(Operation operation, const std::shared_ptr<std::string> &text,
                        bool readsText = false);
    // Stop before the copy is done: the run never started, so Undo stays as it was before it.
    void dropCapture();
    // A run that ended without a result leaves a kept document in the editor, where the user
    // may change it: Undo gets a copy of it instead.
    void convertShownDocument();

    // Returns true when the text is built on a thread: `restored` or `restoreFailed` follows.
    bool undo();
    bool isRestoring() const { return m_restore != nullptr; }
    // Ends a pending Undo: given back (Stop), or overtaken by a later change of the editor.
    void stopRestore(bool giveBack);

signals:
    void captured();
    void restored();
    void restoreFailed();

private:
    void finishCapture();
    void dropUndoBeforeRun();
    void dropConversion();
    void finishRestore();
    void failRestore();

    EditorView &m_editor;
    QAbstractButton &m_undoButton;
    TextPtr m_snapshot;
    // A large editor text being copied for a run that starts once it is done, and what Undo
    // was before that run.
    std::unique_ptr<TextCapture> m_capture;
    TextPtr m_snapshotBeforeRun;
    void *m_documentBeforeRun = nullptr;
    bool m_enabledBeforeRun = false;
    // In place of m_snapshot: a large text that Generate replaced, kept as its own document
    // (EditorView::holdDocument), and its copy under way once it is shown again.
    void *m_document = nullptr;
    std::unique_ptr<TextCapture> m_conversion;
    // The snapshot on its way into the editor.
    std::unique_ptr<DocumentBuild> m_restore;
};
