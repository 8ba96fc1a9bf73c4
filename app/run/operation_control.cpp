#include "operation_control.h"

#include "abandoned_thread.h"
#include "document_build.h"
#include "editor_view.h"
#include "error_box.h"
#include "failure_messages.h"
#include "interface_texts.h"
#include "late_press_guard.h"
#include "text_capture.h"
#include "working_set.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

// Up to this size the editor takes a text at once, within a few milliseconds; a larger one
// is built into a document on its own thread while the window shows the hand-over.
constexpr std::size_t kAtOnceBytes = std::size_t{4} << 20;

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
    // The worker is made now, with the fields as they are at the click; the text it shares
    // with the undo store is filled before it starts.
    dropConversion();
    auto snapshot = std::make_shared<std::string>();
    m_snapshotBeforeRun = std::exchange(m_undoSnapshot, snapshot);
    m_documentBeforeRun = std::exchange(m_undoDocument, nullptr);
    m_undoEnabledBeforeRun = m_widgets.undoButton->isEnabled();

    Entry &entry = m_entries[static_cast<int>(operation)];
    entry.worker.reset(); // the previous worker of this operation has ended already
    entry.worker = WorkerPtr(makeWorker(++m_lastRunId, snapshot).release());
    entry.running = true;
    OperationWorker *worker = entry.worker.get();
    connect(worker, &OperationWorker::progressed, this, &OperationControl::showProgress);
    connect(worker, &OperationWorker::succeeded, this, &OperationControl::applyResult);
    connect(worker, &OperationWorker::failed, this, &OperationControl::applyFailure);
    m_widgets.undoButton->setEnabled(true);

    const std::string_view text = m_widgets.editor->bytesView();
    if (text.size() <= kAtOnceBytes) {
        snapshot->assign(text);
    } else if (operation == Operation::Generate) {
        // Generate reads no text: Undo keeps the document itself, unchanged, not a copy.
        m_undoDocument = m_widgets.editor->holdDocument();
    } else {
        m_capture = std::make_unique<TextCapture>(*m_widgets.editor, snapshot);
        connect(m_capture.get(), &TextCapture::captured, this, &OperationControl::startCapturedRun);
        return true;
    }
    dropUndoBeforeRun();
    worker->start(QThread::NormalPriority);
    return true;
}

void OperationControl::startCapturedRun() {
    if (!m_capture)
        return;
    m_capture.reset();
    dropUndoBeforeRun();
    for (Entry &entry : m_entries) {
        if (entry.worker && entry.worker->runId() == m_lastRunId)
            entry.worker->start(QThread::NormalPriority);
    }
}

// Stop before the copy is done: the run never started, so Undo stays as it was before it.
void OperationControl::dropCapture() {
    if (!m_capture)
        return;
    abandonThread(std::move(m_capture), this);
    m_undoSnapshot = std::move(m_snapshotBeforeRun);
    m_undoDocument = std::exchange(m_documentBeforeRun, nullptr);
    m_widgets.undoButton->setEnabled(m_undoEnabledBeforeRun);
}

void OperationControl::dropUndoBeforeRun() {
    m_snapshotBeforeRun.reset();
    if (void *document = std::exchange(m_documentBeforeRun, nullptr))
        m_widgets.editor->releaseDocument(document);
}

// A run that ended without a result leaves the held document in the editor, where the user
// may change it: Undo gets a copy, made on a thread, and the document is writable once the
// copy is done.
void OperationControl::convertShownUndoDocument() {
    if (!m_undoDocument || m_conversion || !m_widgets.editor->isShown(m_undoDocument))
        return;
    auto copy = std::make_shared<std::string>();
    m_conversion = std::make_unique<TextCapture>(*m_widgets.editor, copy);
    connect(m_conversion.get(), &TextCapture::captured, this, [this, copy] {
        if (!m_conversion || sender() != m_conversion.get())
            return;
        m_conversion.reset();
        m_undoSnapshot = copy;
        m_widgets.editor->releaseDocument(std::exchange(m_undoDocument, nullptr));
    });
}

void OperationControl::dropConversion() {
    if (m_conversion)
        abandonThread(std::move(m_conversion), this);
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
    const std::string &text = result->lines.text();
    if (text.size() <= kAtOnceBytes) {
        std::unique_ptr<DocumentLoader> document = DocumentLoader::create(*m_widgets.editor);
        document->append(text);
        finishRun(operation, *result, *document);
        return;
    }
    if (!m_busy)
        enterBusy();
    showHandOver();
    m_pendingResult = result;
    m_pendingOperation = operation;
    // The build shares the result's text instead of copying it.
    m_resultBuild = buildInBackground(std::shared_ptr<const std::string>(result, &text),
                                      &OperationControl::finishResultBuild);
}

void OperationControl::finishRun(Operation operation, const tally::OperationResult &result,
                                 DocumentLoader &document) {
    // An Undo pressed during the run is overtaken by its result.
    stopRestore(false);
    m_widgets.editor->showDocument(document);
    m_widgets.editor->setFocus();
    m_widgets.editor->selectWholeText();
    m_widgets.statusPanel->setText(summary(operation, result));
    returnToIdle();
    m_entries[static_cast<int>(operation)].running = false;
}

std::unique_ptr<DocumentBuild>
OperationControl::buildInBackground(std::shared_ptr<const std::string> text,
                                    void (OperationControl::*done)()) {
    auto build =
        std::make_unique<DocumentBuild>(DocumentLoader::create(*m_widgets.editor), std::move(text));
    connect(build.get(), &DocumentBuild::built, this, done);
    connect(build.get(), &DocumentBuild::failed, this, &OperationControl::failBuild);
    build->start(QThread::NormalPriority);
    return build;
}

void OperationControl::finishResultBuild() {
    // A build that was dropped has no say any more.
    if (!m_resultBuild || sender() != m_resultBuild.get())
        return;
    const std::unique_ptr<DocumentBuild> build = std::move(m_resultBuild);
    RunResultPtr result = std::move(m_pendingResult);
    finishRun(m_pendingOperation, *result, *build->takeDocument());
    releaseInBackground(build->takeText());
    releaseInBackground(std::move(result));
}

void OperationControl::dropResultBuild() {
    if (m_resultBuild)
        abandonThread(std::move(m_resultBuild), this);
    m_pendingResult.reset();
}

void OperationControl::showHandOver() {
    m_widgets.stopButton->setText(interfaceTexts(m_language).StopCaptionPrefix +
                                  QStringLiteral("..."));
}

void OperationControl::applyFailure(quint64 runId, const RunFailure &failure) {
    Entry *entry = entryOf(runId);
    // A failure that raced with Stop is dropped like the rest of a stopped run.
    if (!entry || !m_busy || runId != m_lastRunId)
        return;
    const auto operation = static_cast<Operation>(entry - m_entries.data());
    returnToIdle();
    entry->running = false;
    convertShownUndoDocument();
    const QString message = failureMessage(operation, failure, m_language);
    showErrorBox(m_widgets.errorParent, message);
    emit runFailed(message);
}

void OperationControl::stop() {
    dropCapture();
    for (Entry &entry : m_entries) {
        if (entry.worker && entry.worker->isRunning())
            entry.worker->stopAndWait();
    }
    dropResultBuild();
    stopRestore(true);
    returnToIdle();
    convertShownUndoDocument();
    trimWorkingSet();
}

// The snapshot is needed no more once restored: Undo is disabled until the next start
// replaces it.
void OperationControl::undo() {
    // Undo from the keyboard while the run's text is being copied: the copy ends first.
    if (m_capture) {
        m_capture->wait();
        startCapturedRun();
    }
    m_widgets.undoButton->setEnabled(false);
    stopRestore(false);
    dropConversion();
    TextPtr snapshot = std::exchange(m_undoSnapshot, std::make_shared<const std::string>());
    if (void *document = std::exchange(m_undoDocument, nullptr)) {
        if (!m_widgets.editor->isShown(document))
            m_widgets.editor->showHeldDocument(document);
        m_widgets.editor->releaseDocument(document);
        return;
    }
    if (snapshot->size() <= kAtOnceBytes) {
        std::unique_ptr<DocumentLoader> document = DocumentLoader::create(*m_widgets.editor);
        document->append(*snapshot);
        m_widgets.editor->showDocument(*document);
        return;
    }
    // During a run Stop already stands there with the run's progress.
    if (!m_busy) {
        showHandOver();
        showBusy();
    }
    m_restore = buildInBackground(std::move(snapshot), &OperationControl::finishRestore);
}

void OperationControl::finishRestore() {
    if (!m_restore || sender() != m_restore.get())
        return;
    const std::unique_ptr<DocumentBuild> restore = std::move(m_restore);
    m_widgets.editor->showDocument(*restore->takeDocument());
    releaseInBackground(restore->takeText());
    if (!m_busy)
        showIdle();
}

// The document could not hold the text: the editor keeps its own, as after a failed run.
void OperationControl::failBuild() {
    const Operation operation = m_pendingOperation;
    if (sender() == m_resultBuild.get()) {
        m_entries[static_cast<int>(m_pendingOperation)].running = false;
        dropResultBuild();
        returnToIdle();
        convertShownUndoDocument();
    } else if (sender() == m_restore.get()) {
        stopRestore(true);
        if (!m_busy)
            showIdle();
    } else {
        return;
    }
    const QString message = failureMessage(
        operation, {RunFailure::Kind::OutOfMemory, {}, {}, "out of memory"}, m_language);
    showErrorBox(m_widgets.errorParent, message);
    emit runFailed(message);
}

void OperationControl::stopRestore(bool giveBack) {
    if (!m_restore)
        return;
    if (giveBack) {
        m_undoSnapshot = m_restore->text();
        m_widgets.undoButton->setEnabled(true);
    }
    abandonThread(std::move(m_restore), this);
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
