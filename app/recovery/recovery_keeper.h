#pragma once

#include "document_ref.h"
#include "recovery_copy.h"
#include "result_journals.h"
#include "step_journals.h"
#include "worker_answers.h"

#include <QFuture>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

namespace tally::app {

class EditorView;
class RecoverySlot;
class TextDocument;

// Keeps a recovery copy of the newest step of the text's history that holds edits not saved.
// Each step has a journal: its base, then every edit as the editor reports it, which this
// thread only queues; the journal's own thread writes and flushes them. A base costs the
// window nothing where it can: an opened or saved file is its own (named with its stamp), a
// run's result is written by the run's worker, an empty text is empty, a small text is
// copied for a worker. Only a large text that came any other way is written from the
// editor's own document, held read-only until its bytes are out; keys typed meanwhile wait
// and go in once it is writable again. The copy is the newest unsaved step's journal under
// the slot's name; it goes once no step holds unsaved edits, or the window closes.
class RecoveryKeeper : public QObject, public ResultJournals {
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
    // The text about to start a history is `text`, whose base a worker writes from it.
    void textComing(const QByteArray &text);
    // The window closes cleanly: no copy is left.
    void closeCleanly();
    // The session ends without the user's answer (a signal, a logout): what is queued is
    // flushed at once and the copy stays to be offered at the next start; the lock goes.
    void closeKeepingCopy();
    // Flushes and names the copy at once, not after the quiet time.
    void writeNow();

    QString copyPath() const;
    bool isWriting() const { return m_writing.isWaiting(); }
    // The shown step's journal, for measurement.
    StepJournals::Writer shownJournal() const { return m_shown; }

    std::shared_ptr<tally::journal::JournalWriter> newResultJournal() override;
    void resultComing(std::shared_ptr<tally::journal::JournalWriter> journal) override;

signals:
    // The copy is on the disk (or could not be: `reason`).
    void copyWritten(const QString &reason);
    // Copies could not be written, where the one before could (`reason`: the system's), and
    // can again: said once for each turn, so that the user learns the text is unprotected.
    void copyFailed(const QString &reason);
    void copyRestored();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stepShown();
    StepJournals::Writer newBaseOfShownStep(StepJournals::Journal *&journal);
    void writeBaseFromEditor(StepJournals::Journal &journal);
    void recordEdit(int position, int modification, const char *text, int length);
    void textChanged();
    void stepsChanged();
    void saved();
    void update();
    void writeFinished(std::optional<QString> reason);
    void releaseHeld();
    void noteOwner(StepJournals::Journal &journal, const RecoveryOwner &owner);
    void dropAdopted();

    std::unique_ptr<RecoverySlot> m_slot;
    std::vector<std::unique_ptr<RecoverySlot>> m_adopted;
    EditorView &m_editor;
    TextDocument &m_document;
    std::unique_ptr<StepJournals> m_journals;
    StepJournals::Writer m_shown;
    // A run's result or a restored text about to be shown, with its base.
    StepJournals::Writer m_coming;
    QFuture<void> m_comingWritten;
    // The journal the copy's name is on.
    StepJournals::Writer m_named;
    QString m_journalFailure;
    QTimer m_quiet;
    WorkerAnswers m_writing{*this};
    StepJournals::Writer m_writingJournal;
    DocumentHold m_held;
    std::vector<std::unique_ptr<QEvent>> m_waitingKeys;
    bool m_changedWhileWriting = false;
    bool m_hasCopy = false;
    bool m_copyFailing = false;
};

} // namespace tally::app
