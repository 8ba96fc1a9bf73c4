#include "operation_control.h"

#include "document_build.h"
#include "editor_view.h"
#include "error_box.h"
#include "failure_messages.h"
#include "interface_texts.h"
#include "late_press_guard.h"
#include "working_set.h"

#include <QAbstractButton>
#include <QLabel>

#include <new>

namespace {

// Up to this size Undo fills the editor at once (a few milliseconds); a larger snapshot is
// built on its own thread while the window shows it and Stop can give it back.
constexpr std::size_t kRestoreAtOnceBytes = std::size_t{4} << 20;

} // namespace

OperationControl::OperationControl(const OperationWidgets &widgets, QObject *parent)
    : QObject(parent), m_widgets(widgets), m_undoSnapshot(std::make_shared<const std::string>()) {
    qRegisterMetaType<RunResultPtr>("RunResultPtr");
    qRegisterMetaType<RunFailure>("RunFailure");
    m_undoGuard = new LatePressGuard(m_widgets.undoButton, this);
}

// A run still going when the window closes ends without its result.
OperationControl::~OperationControl() = default;

void OperationControl::WorkerDeleter::operator()(OperationWorker *worker) const {
    worker->stopAndWait();
    delete worker;
}

bool OperationControl::isRunning(Operation operation) const {
    return m_entries[static_cast<int>(operation)].running;
}

bool OperationControl::start(Operation operation, const WorkerFactory &makeWorker) {
    if (isBusy())
        return false;
    enterBusy();
    m_widgets.stopButton->setText(interfaceTexts(m_language).StopCaptionPrefix +
                                  QStringLiteral("0%"));
    auto snapshot = std::make_shared<const std::string>(m_widgets.editor->bytes());
    m_undoSnapshot = snapshot;

    Entry &entry = m_entries[static_cast<int>(operation)];
    entry.worker.reset(); // the previous worker of this operation has ended already
    entry.worker = WorkerPtr(makeWorker(++m_lastRunId, std::move(snapshot)).release());
    entry.worker->setDocument(DocumentLoader::create(*m_widgets.editor));
    entry.running = true;
    OperationWorker *worker = entry.worker.get();
    connect(worker, &OperationWorker::progressed, this, &OperationControl::showProgress);
    connect(worker, &OperationWorker::succeeded, this, &OperationControl::applyResult);
    connect(worker, &OperationWorker::failed, this, &OperationControl::applyFailure);
    worker->start(QThread::NormalPriority);
    m_widgets.undoButton->setEnabled(true);
    return true;
}

void OperationControl::enterBusy() {
    showBusy();
    m_busy = true;
}

void OperationControl::returnToIdle() {
    m_busy = false;
    if (!m_restore)
        showIdle();
}

void OperationControl::showBusy() {
    m_widgets.stopButton->setGeometry(m_widgets.undoButton->geometry());
    m_widgets.stopButton->show();
    m_widgets.stopButton->raise();
    for (QAbstractButton *button : m_widgets.actionButtons)
        button->setEnabled(false);
}

void OperationControl::showIdle() {
    for (QAbstractButton *button : m_widgets.actionButtons)
        button->setEnabled(true);
    if (m_widgets.stopButton->isVisible())
        m_undoGuard->arm();
    m_widgets.stopButton->hide();
}

OperationControl::Entry *OperationControl::entryOf(quint64 runId) {
    for (Entry &entry : m_entries) {
        if (entry.worker && entry.worker->runId() == runId)
            return &entry;
    }
    return nullptr;
}

void OperationControl::showProgress(quint64 runId, int percent) {
    // Reports that were under way when Stop came are dropped.
    if (!m_busy || runId != m_lastRunId)
        return;
    const QString value =
        percent == kFinishingMarker ? QStringLiteral("...") : QString::number(percent) + '%';
    m_widgets.stopButton->setText(interfaceTexts(m_language).StopCaptionPrefix + value);
}

void OperationControl::applyResult(quint64 runId, const RunResultPtr &result) {
    // A result sent before its worker saw Stop still counts.
    Entry *entry = entryOf(runId);
    if (!entry || runId != m_lastRunId)
        return;
    const auto operation = static_cast<Operation>(entry - m_entries.data());
    // An Undo pressed during the run is overtaken by its result.
    stopRestore(false);
    if (std::unique_ptr<DocumentLoader> document = entry->worker->takeDocument())
        m_widgets.editor->showDocument(*document);
    else
        m_widgets.editor->setBytes(result->lines.text());
    m_widgets.editor->setFocus();
    m_widgets.editor->selectWholeText();
    m_widgets.statusPanel->setText(summary(operation, *result));
    returnToIdle();
    entry->running = false;
}

void OperationControl::applyFailure(quint64 runId, const RunFailure &failure) {
    Entry *entry = entryOf(runId);
    // A failure that raced with Stop is dropped like the rest of a stopped run.
    if (!entry || !m_busy || runId != m_lastRunId)
        return;
    const auto operation = static_cast<Operation>(entry - m_entries.data());
    returnToIdle();
    entry->running = false;
    const QString message = failureMessage(operation, failure, m_language);
    showErrorBox(m_widgets.errorParent, message);
    emit runFailed(message);
}

void OperationControl::stop() {
    for (Entry &entry : m_entries) {
        if (entry.worker && entry.worker->isRunning())
            entry.worker->stopAndWait();
    }
    stopRestore(true);
    returnToIdle();
    trimWorkingSet();
}

// The snapshot is needed no more once restored: Undo is disabled until the next start
// replaces it.
void OperationControl::undo() {
    m_widgets.undoButton->setEnabled(false);
    stopRestore(false);
    TextPtr snapshot = std::exchange(m_undoSnapshot, std::make_shared<const std::string>());
    std::unique_ptr<DocumentLoader> document = DocumentLoader::create(*m_widgets.editor);
    if (snapshot->size() > kRestoreAtOnceBytes) {
        restoreInBackground(std::move(snapshot), std::move(document));
        return;
    }
    document->append(*snapshot);
    m_widgets.editor->showDocument(*document);
}

void OperationControl::restoreInBackground(TextPtr snapshot,
                                           std::unique_ptr<DocumentLoader> document) {
    m_restore = std::make_unique<DocumentBuild>(std::move(document), std::move(snapshot));
    const quint64 restoreId = ++m_lastRestoreId;
    connect(m_restore.get(), &DocumentBuild::built, this,
            [this, restoreId] { finishRestore(restoreId); });
    connect(m_restore.get(), &DocumentBuild::failed, this,
            [this, restoreId] { failRestore(restoreId); });
    // During a run Stop already shows the run's progress.
    if (!m_busy) {
        m_widgets.stopButton->setText(interfaceTexts(m_language).StopCaptionPrefix +
                                      QStringLiteral("..."));
        showBusy();
    }
    m_restore->start(QThread::NormalPriority);
}

void OperationControl::finishRestore(quint64 restoreId) {
    // A build that was stopped may have finished just before.
    if (!m_restore || restoreId != m_lastRestoreId)
        return;
    const std::unique_ptr<DocumentBuild> restore = std::move(m_restore);
    restore->wait();
    m_widgets.editor->showDocument(*restore->takeDocument());
    if (!m_busy)
        showIdle();
}

void OperationControl::failRestore(quint64 restoreId) {
    if (!m_restore || restoreId != m_lastRestoreId)
        return;
    stopRestore(true);
    if (!m_busy)
        showIdle();
    const QString message = failureMessage(
        Operation::Generate, {RunFailure::Kind::OutOfMemory, {}, {}, "out of memory"}, m_language);
    showErrorBox(m_widgets.errorParent, message);
}

void OperationControl::stopRestore(bool giveBack) {
    if (!m_restore)
        return;
    const std::unique_ptr<DocumentBuild> restore = std::move(m_restore);
    restore->stopAndWait();
    if (giveBack) {
        m_undoSnapshot = restore->text();
        m_widgets.undoButton->setEnabled(true);
    }
}

// An empty document in place of the text: its memory goes back at once, and no copy of it
// is left behind in the editor's own undo.
void OperationControl::clear() {
    stopRestore(false);
    std::unique_ptr<DocumentLoader> empty = DocumentLoader::create(*m_widgets.editor);
    m_widgets.editor->showDocument(*empty);
    if (!m_busy)
        showIdle();
    trimWorkingSet();
}

QString OperationControl::summary(Operation operation, const tally::OperationResult &result) const {
    const InterfaceTexts &texts = interfaceTexts(m_language);
    const QString lines = QString::number(result.lines.lineCount());
    const QString count = QString::number(result.count);
    switch (operation) {
    case Operation::Generate:
        return lines + texts.GeneratedSuffix;
    case Operation::Insert:
        return texts.TotalLinesLabel + lines + QStringLiteral("  ") + texts.AddedLabel + count;
    case Operation::Replace:
    case Operation::Update:
        break;
    }
    return texts.TotalLinesLabel + lines + QStringLiteral("  ") + texts.ReplacedLabel + count;
}
