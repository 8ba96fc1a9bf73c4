/*
 * Keeps a window's unsaved text recoverable by journaling it. Each history step gets a journal in
 * StepJournals whose base is the saved file when the step matches it, or otherwise the editor's
 * bytes or an incoming result's text. Every insertion and deletion from the editor follows the
 * base. Once typing pauses, update flushes the newest unsaved step's journal on the m_writing
 * worker and has the slot name it the copy. Only one write runs at a time; a change during a write
 * triggers another once it finishes. closeCleanly removes everything, while closeKeepingCopy
 * leaves a final copy on disk.
 */
#include "recovery_keeper.h"

#include "editor_view.h"
#include "recovery_slot.h"
#include "text_document.h"

#include <QCoreApplication>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace tally::app {

using tally::journal::JournalBase;
using tally::journal::JournalRecord;

RecoveryKeeper::RecoveryKeeper(std::unique_ptr<RecoverySlot> slot, EditorView &editor,
                               TextDocument &document, QObject *parent)
    : QObject(parent), m_slot(std::move(slot)), m_editor(editor), m_document(document) {
    // Journal files are named by the slot from a running number.
    m_journals = std::make_unique<StepJournals>(
        [slot = m_slot.get()](quint64 number) { return slot->journalPath(number); });
    // Single-shot and restarted by every change, so update runs only after a full quiet period.
    m_quiet.setSingleShot(true);
    connect(&m_quiet, &QTimer::timeout, this, &RecoveryKeeper::update);
    // Every byte change reaches recordEdit, while textChanged only reschedules the copy.
    connect(&m_editor, &QsciScintillaBase::SCN_MODIFIED, this, &RecoveryKeeper::recordEdit);
    connect(&m_editor, &EditorView::textChanged, this, &RecoveryKeeper::textChanged);
    connect(&m_document, &TextDocument::historyChanged, this, &RecoveryKeeper::stepShown);
    connect(&m_document, &TextDocument::stepsChanged, this, &RecoveryKeeper::stepsChanged);
    connect(&m_document, &TextDocument::fileChanged, this, &RecoveryKeeper::textChanged);
    connect(&m_document, &TextDocument::saved, this, &RecoveryKeeper::saved);
    // Gives the step shown at construction its journal right away.
    stepShown();
}

RecoveryKeeper::~RecoveryKeeper() {
    // Every worker that may still touch this object or its journals is waited for before the held
    // document is let go.
    m_writing.waitForTasks();
    m_journals->waitForBases();
    m_comingWritten.waitForFinished();
    releaseHeld();
}

QString RecoveryKeeper::copyPath() const {
    return m_slot ? m_slot->copyPath() : QString();
}

void RecoveryKeeper::adopt(std::unique_ptr<RecoverySlot> left) {
    // Copies left by an earlier session whose text this window took over; they are removed once
    // this window's own copy is written.
    m_adopted.push_back(std::move(left));
}

std::shared_ptr<tally::journal::JournalWriter> RecoveryKeeper::newResultJournal() {
    if (!m_slot)
        return nullptr;
    // The journal has a text base and is attached to no step yet; a failure to create it is
    // recorded in m_journalFailure.
    StepJournals::Writer journal = m_journals->create(JournalBase::text(), &m_journalFailure);
    return journal;
}

void RecoveryKeeper::resultComing(std::shared_ptr<tally::journal::JournalWriter> journal) {
    // A result's journal, prepared elsewhere, becomes the base of the next step shown. The empty
    // future means there is no base write to wait for.
    m_coming = std::move(journal);
    m_comingWritten = {};
}

void RecoveryKeeper::textComing(const QByteArray &text) {
    if (!m_slot)
        return;
    m_coming = m_journals->create(JournalBase::text(), &m_journalFailure);
    if (!m_coming)
        return;
    // The worker gets its own copy of the bytes, writes the base from it and seals it.
    m_comingWritten = QtConcurrent::run([journal = m_coming, text] {
        journal->appendBase(std::string_view(text.constData(), std::size_t(text.size())));
        journal->seal();
    });
}

// A step shown for the first time gets its journal, with the cheapest base there is for it.
void RecoveryKeeper::stepShown() {
    if (!m_slot)
        return;
    StepJournals::Journal *journal = m_journals->find(m_document.shownStepId());
    // A step seen before keeps its journal, so its edits continue in the same file.
    m_shown = journal ? journal->writer : newBaseOfShownStep(journal);
}

StepJournals::Writer RecoveryKeeper::newBaseOfShownStep(StepJournals::Journal *&journal) {
    const quint64 step = m_document.shownStepId();
    // The exchange consumes the coming journal, so only the first step shown after it takes it as
    // its base.
    if (StepJournals::Writer coming = std::exchange(m_coming, nullptr)) {
        journal = &m_journals->attach(step, std::move(coming));
        journal->baseWritten = std::exchange(m_comingWritten, {});
        return journal->writer;
    }
    const FileBinding &file = m_document.file();
    // A bound, stamped, unmodified file costs nothing as a base: the journal stores its path and
    // stamp, not its text.
    const bool fileIsBase = !file.path.isEmpty() && file.stamp && !m_document.isModified();
    StepJournals::Writer writer = m_journals->create(
        fileIsBase ? JournalBase::file(QFile::encodeName(file.path).toStdString(), *file.stamp)
                   : JournalBase::text(),
        &m_journalFailure);
    if (!writer)
        return nullptr;
    journal = &m_journals->attach(step, writer);
    if (fileIsBase)
        journal->baseEncoding = file.format.encoding;
    else
        writeBaseFromEditor(*journal);
    return writer;
}

void RecoveryKeeper::writeBaseFromEditor(StepJournals::Journal &journal) {
    const StepJournals::Writer writer = journal.writer;
    const std::string_view shown = m_editor.bytesView();
    // Texts up to kMostCopiedBytes are copied, and the editor stays free. Larger ones are read in
    // place while the document is held.
    if (static_cast<qsizetype>(shown.size()) <= kMostCopiedBytes) {
        journal.baseWritten = QtConcurrent::run([writer, text = std::string(shown)] {
            writer->appendBase(text);
            writer->seal();
        });
        return;
    }
    // Read-only only while the worker reads it: typing waits for the bytes, not the disk.
    for (const std::unique_ptr<QEvent> &key : std::exchange(m_waitingKeys, {}))
        QCoreApplication::sendEvent(&m_editor, key.get());
    // While the document is held, the filter below queues typing instead of letting the read-only
    // editor refuse it.
    m_held = m_editor.holdDocument();
    m_editor.installEventFilter(this);
    journal.baseWritten = QtConcurrent::run([this, writer, text = m_editor.bytesView()] {
        writer->appendBase(text);
        // The hold is released on the interface thread as soon as the bytes are appended, without
        // waiting for the seal.
        QMetaObject::invokeMethod(this, &RecoveryKeeper::releaseHeld, Qt::QueuedConnection);
        writer->seal();
    });
}

// Called for every change of the shown text, so it only queues.
void RecoveryKeeper::recordEdit(int position, int modification, const char *text, int length) {
    // Only insertions and deletions are journaled; other Scintilla changes to the shown text carry
    // no bytes to replay.
    if (!m_shown || (modification & (QsciScintillaBase::SC_MOD_INSERTTEXT |
                                     QsciScintillaBase::SC_MOD_DELETETEXT)) == 0)
        return;
    const auto at = static_cast<std::uint64_t>(position);
    // Each record stores the length after the change. For example, inserting "ab" at 3 into 10
    // bytes gives insertion(3, "ab", 12).
    const auto after = static_cast<std::uint64_t>(m_editor.byteLength());
    if (modification & QsciScintillaBase::SC_MOD_INSERTTEXT)
        m_shown->add(JournalRecord::insertion(
            at, std::string(text, static_cast<std::size_t>(length)), after));
    else
        m_shown->add(JournalRecord::deletion(at, static_cast<std::uint64_t>(length), after));
}

// The first change gets a copy at once; later ones are on the disk already, and the copy is
// only looked at again once typing pauses.
void RecoveryKeeper::textChanged() {
    // Before the first copy the timeout is zero, so update runs on the next pass of the event
    // loop.
    if (m_slot)
        m_quiet.start(m_hasCopy ? kQuietMs : 0);
}

void RecoveryKeeper::stepsChanged() {
    // Journals of steps the history no longer has are dropped.
    m_journals->keepOnly([this](quint64 step) { return m_document.hasStep(step); });
    textChanged();
}

// A saved step's file is a new base at no cost: its journal starts again on it, and the one
// with every edit since the step came goes.
void RecoveryKeeper::saved() {
    const FileBinding &file = m_document.file();
    // A new journal based on the saved file replaces the step's, but only if the document matches
    // that file.
    if (m_slot && !m_document.isModified() && !file.path.isEmpty() && file.stamp) {
        StepJournals::Writer writer = m_journals->create(
            JournalBase::file(QFile::encodeName(file.path).toStdString(), *file.stamp),
            &m_journalFailure);
        if (writer) {
            m_journals->attach(m_document.shownStepId(), writer).baseEncoding =
                file.format.encoding;
            m_shown = writer;
        }
    }
    // If nothing unsaved remains, update removes the copy.
    update();
}

void RecoveryKeeper::writeNow() {
    m_quiet.stop();
    update();
}

void RecoveryKeeper::noteOwner(StepJournals::Journal &journal, const RecoveryOwner &owner) {
    std::string note = recoveryNote(owner, journal.baseEncoding);
    // A note is appended only when the owner changed, so repeated updates do not grow the journal.
    if (note == journal.note)
        return;
    journal.writer->add(JournalRecord::note(note));
    journal.note = std::move(note);
}

// A history whose steps are all saved, empty or the help needs no copy; any other has its
// newest unsaved step's journal flushed and named the copy once the write before is done.
void RecoveryKeeper::update() {
    if (!m_slot)
        return;
    if (isWriting()) {
        // writeFinished sees this flag and runs update again.
        m_changedWhileWriting = true;
        return;
    }
    // With nothing unsaved there is no copy to keep: it is removed and nothing counts as named.
    if (!m_document.hasUnsavedEdits()) {
        if (m_hasCopy)
            m_slot->removeCopy();
        m_hasCopy = false;
        m_named.reset();
        return;
    }
    const std::optional<TextDocument::Unsaved> unsaved = m_document.newestUnsaved();
    StepJournals::Journal *journal = m_journals->find(unsaved->id);
    if (!journal) {
        // With no journal for the step, the last journal failure is reported as the outcome of a
        // write, through the same writeFinished path.
        m_writing.start([reason = m_journalFailure](
                            const AnswerTicket &) -> std::optional<QString> { return reason; },
                        [this](const std::optional<QString> &reason) { writeFinished(reason); });
        return;
    }
    noteOwner(*journal, {unsaved->file.path, unsaved->file.format, unsaved->file.stamp});
    m_writingJournal = journal->writer;
    m_writing.start(
        [writer = journal->writer, base = journal->baseWritten,
         slot = m_slot.get()](const AnswerTicket &) -> std::optional<QString> {
            // The flush waits on the worker for the base write, so the named journal always holds
            // its base.
            QFuture<void>(base).waitForFinished();
            if (!writer->flush())
                return QString::fromStdString(writer->failure().value_or(std::string()));
            // A successful flush makes nameAsCopy's answer the outcome; a failed flush reports the
            // writer's reason.
            return slot->nameAsCopy(QFile::decodeName(writer->path().c_str()));
        },
        [this](const std::optional<QString> &reason) { writeFinished(reason); });
}

void RecoveryKeeper::releaseHeld() {
    if (!m_held)
        return;
    // The filter goes first, then the hold, so the queued keys replayed below reach an editor that
    // can take them.
    m_editor.removeEventFilter(this);
    m_held.reset();
    for (std::unique_ptr<QEvent> &key : std::exchange(m_waitingKeys, {}))
        QCoreApplication::sendEvent(&m_editor, key.get());
}

// What is typed while the document is held would be refused by the read-only editor: it
// waits instead.
bool RecoveryKeeper::eventFilter(QObject *watched, QEvent *event) {
    const bool typed = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
                       event->type() == QEvent::InputMethod;
    // Only typing aimed at the editor while the held document is shown is queued; every other
    // event passes through.
    if (watched != &m_editor || !m_held || !typed || !m_editor.isShown(m_held.document()))
        return QObject::eventFilter(watched, event);
    // The event is cloned because the original ends with this call; returning true keeps it from
    // the editor for now.
    m_waitingKeys.emplace_back(event->clone());
    return true;
}

void RecoveryKeeper::dropAdopted() {
    for (const std::unique_ptr<RecoverySlot> &left : m_adopted)
        left->remove();
    m_adopted.clear();
}

void RecoveryKeeper::writeFinished(std::optional<QString> reason) {
    // An empty reason still means failure, reported with a generic message.
    if (reason && reason->isEmpty())
        reason = QCoreApplication::translate("RecoveryKeeper", "no journal could be written");
    if (!reason) {
        m_hasCopy = true;
        m_named = m_writingJournal;
        // The text of an adopted copy now lives in this window's own.
        dropAdopted();
    } else {
        qWarning("Recovery copy %s not written: %s", qPrintable(copyPath()), qPrintable(*reason));
    }
    m_writingJournal.reset();
    emit copyWritten(reason.value_or(QString()));
    // copyWritten follows every write, but copyFailed and copyRestored fire only when the state
    // flips.
    if (reason.has_value() != m_copyFailing) {
        m_copyFailing = reason.has_value();
        if (reason)
            emit copyFailed(*reason);
        else
            emit copyRestored();
    }
    if (m_changedWhileWriting) {
        m_changedWhileWriting = false;
        update();
    }
}

void RecoveryKeeper::closeCleanly() {
    m_quiet.stop();
    // The same waits as the destructor come before the journals and the slot are removed. With
    // m_slot gone, the other methods do nothing.
    m_writing.waitForTasks();
    m_journals->waitForBases();
    releaseHeld();
    dropAdopted();
    m_shown.reset();
    m_named.reset();
    m_coming.reset();
    m_writingJournal.reset();
    m_journals->clear();
    if (m_slot)
        m_slot->remove();
    m_slot.reset();
    m_hasCopy = false;
}

// At the session's end there is no waiting for a pause: the newest unsaved step's journal is
// flushed and named the copy now; a step without one is written whole.
void RecoveryKeeper::closeKeepingCopy() {
    m_quiet.stop();
    m_writing.waitForTasks();
    m_journals->waitForBases();
    releaseHeld();
    if (!m_slot)
        return;
    const std::optional<TextDocument::Unsaved> unsaved = m_document.newestUnsaved();
    // Nothing unsaved leaves nothing worth keeping, so the copy goes as in a clean close.
    if (!unsaved) {
        closeCleanly();
        return;
    }
    const RecoveryOwner owner{unsaved->file.path, unsaved->file.format, unsaved->file.stamp};
    std::optional<QString> reason;
    // Here the flush and the naming run on this thread, with no worker. A step without a journal
    // has its text written whole instead.
    if (StepJournals::Journal *journal = m_journals->find(unsaved->id)) {
        noteOwner(*journal, owner);
        reason = journal->writer->flush()
                     ? m_slot->nameAsCopy(QFile::decodeName(journal->writer->path().c_str()))
                     : QString::fromStdString(journal->writer->failure().value_or(std::string()));
    } else {
        const std::string_view text = m_document.bytesOf(unsaved->text);
        reason = writeRecoveryCopy(m_slot->copyPath(), owner,
                                   QByteArrayView(text.data(), qsizetype(text.size())));
    }
    m_shown.reset();
    if (reason) // the copy named before, if any, is still the best there is: it stays
        qWarning("Recovery copy %s not written: %s", qPrintable(copyPath()), qPrintable(*reason));
    else
        dropAdopted();
    // The slot lets go of its file but leaves the copy on disk for the next session to find.
    m_slot->releaseKeepingCopy();
    m_slot.reset();
}

} // namespace tally::app
