#pragma once

#include "document_ref.h"
#include "recovery_copy.h"
#include "worker_answers.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class EditorView;
class RecoverySlot;
class TextDocument;

// Keeps a recovery copy of the newest step of the text's history that holds edits not saved:
// a few seconds after the last change the copy is written anew on a worker, and it goes once
// no step holds such edits, or the window closes. A small text is copied for the worker; a
// large one is written from the editor's own document, held read-only only until its bytes
// are out; keys typed meanwhile wait and go in once it is writable again.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuietMs = 2000;
    static constexpr qsizetype kMostCopiedBytes = qsizetype{4} << 20;

    RecoveryKeeper(std::unique_ptr<RecoverySlot> slot, EditorView &editor, TextDocument &document,
                   QObject *parent = nullptr);
    ~RecoveryKeeper() override; // waits for a write under way; the copy stays

    // Takes over a copy left by a process that is gone: it goes once this window's own copy
    // holds the text, or when the window closes.
    void adopt(std::unique_ptr<RecoverySlot> left);
    // The window closes cleanly: no copy is left.
    void closeCleanly();
    // The session ends without the user's answer (a signal, a logout): the unsaved text is
    // written at once and its copy stays to be offered at the next start; the lock goes.
    void closeKeepingCopy();
    // Writes at once, not after the quiet time.
    void writeNow();

    QString copyPath() const;
    bool isWriting() const { return m_writing.isWaiting(); }

signals:
    // A copy has been written (or could not be: `reason`).
    void copyWritten(const QString &reason);
    // Copies could not be written, where the one before could (`reason`: the system's), and
    // can again: said once for each turn, so that the user learns the text is unprotected.
    void copyFailed(const QString &reason);
    void copyRestored();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void textChanged();
    void update();
    void startWrite();
    void writeFinished(const std::optional<QString> &reason);
    void releaseHeld();

    std::unique_ptr<RecoverySlot> m_slot;
    std::vector<std::unique_ptr<RecoverySlot>> m_adopted;
    EditorView &m_editor;
    TextDocument &m_document;
    QTimer m_quiet;
    WorkerAnswers m_writing{*this};
    QByteArray m_copied;
    DocumentHold m_held;
    std::vector<std::unique_ptr<QEvent>> m_waitingKeys;
    bool m_changedWhileWriting = false;
    bool m_hasCopy = false;
    bool m_copyFailing = false;
};
