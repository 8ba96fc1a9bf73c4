#include "operation_control.h"

#include "abandoned_thread.h"
#include "document_build.h"
#include "editor_view.h"
#include "error_box.h"
#include "failure_messages.h"
#include "interface_texts.h"
#include "late_press_guard.h"
#include "undo_store.h"
#include "working_set.h"

#include <QAbstractButton>
#include <QLabel>

OperationControl::OperationControl(const OperationWidgets &widgets, QObject *parent)
    : QObject(parent), m_widgets(widgets),
      m_undo(std::make_unique<UndoStore>(*widgets.editor, *widgets.undoButton)) {
    qRegisterMetaType<RunResultPtr>("RunResultPtr");
    qRegisterMetaType<RunFailure>("RunFailure");
    m_undoGuard = new LatePressGuard(m_widgets.undoButton, this);
    connect(m_undo.get(), &UndoStore::captured, this, &OperationControl::startCapturedRun);
    connect(m_undo.get(), &UndoStore::restored, this, &OperationControl::finishRestore);
    connect(m_undo.get(), &UndoStore::restoreFailed, this, &OperationControl::failRestore);
}

// A run still going when the window closes ends without its result.
OperationControl::~OperationControl() = default;

void OperationControl::WorkerDeleter::operator()(OperationWorker *worker) const {
    worker->stopAndWait();
    delete worker;
}

bool OperationControl::isBusy() const {
    return m_busy || m_undo->isRestoring();
}

bool OperationControl::isRunning(Operation operation) const {
    return m_entries[static_cast<int>(operation)].running;
}

bool OperationControl::start(Operation operation, const WorkerFactory &makeWorker, bool readsText) {
    if (isBusy())
        return false;
    enterBusy();
    m_widgets.stopButton->setText(interfaceTexts(m_language).StopCaptionPrefix +
                                  QStringLiteral("0%"));
    // The worker is made now, with the fields as they are at the click; the text it shares
    // with the undo store is filled before it starts.
    std::shared_ptr<std::string> text = m_undo->openForRun();

    Entry &entry = m_entries[static_cast<int>(operation)];
    entry.worker.reset(); // the previous worker of this operation has ended already
    entry.worker = WorkerPtr(makeWorker(++m_lastRunId, text).release());
    entry.running = true;
    OperationWorker *worker = entry.worker.get();
    connect(worker, &OperationWorker::progressed, this, &OperationControl::showProgress);
    connect(worker, &OperationWorker::succeeded, this, &OperationControl::applyResult);
    connect(worker, &OperationWorker::failed, this, &OperationControl::applyFailure);
    // A large text is copied first, and the run starts once it is.
    if (!m_undo->keepEditorText(operation, text, readsText))
        worker->start(QThread::NormalPriority);
    return true;
}

void OperationControl::startCapturedRun() {
    for (Entry &entry : m_entries) {
        if (entry.worker && entry.worker->runId() == m_lastRunId)
            entry.worker->start(QThread::NormalPriority);
    }
}

void OperationControl::enterBusy() {
    showBusy();
    m_busy = true;
}

void OperationControl::returnToIdle() {
    m_busy = false;
    if (!m_undo->isRestoring())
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
    m_resultBuild = startDocumentBuild(
        *m_widgets.editor, std::shared_ptr<const std::string>(result, &text), this,
        &OperationControl::finishResultBuild, &OperationControl::failResultBuild);
}

void OperationControl::finishRun(Operation operation, const tally::OperationResult &result,
                                 DocumentLoader &document) {
    // An Undo pressed during the run is overtaken by its result.
    m_undo->stopRestore(false);
    m_widgets.editor->showDocument(document);
    m_widgets.editor->setFocus();
    // A run on part of the text selects what it changed.
    if (result.changed.empty())
        m_widgets.editor->selectWholeText();
    else
        m_widgets.editor->selectSpans(result.changed);
    // Generate at the caret counts the lines it made, not the whole text's.
    const bool madeLinesOnly = operation == Operation::Generate && !result.changed.empty();
    m_lastSummary = RunSummary{operation,
                               madeLinesOnly ? static_cast<std::size_t>(result.count)
                                             : result.lines.lineCount(),
                               static_cast<std::int64_t>(result.count)};
    m_widgets.statusPanel->setText(summaryText(*m_lastSummary));
    returnToIdle();
    m_entries[static_cast<int>(operation)].running = false;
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
    m_undo->convertShownDocument();
    const QString message = failureMessage(operation, failure, m_language);
    showErrorBox(m_widgets.errorParent, message);
    emit runFailed(message);
}

void OperationControl::stop() {
    m_undo->dropCapture();
    for (Entry &entry : m_entries) {
        if (entry.worker && entry.worker->isRunning())
            entry.worker->stopAndWait();
    }
    dropResultBuild();
    m_undo->stopRestore(true);
    returnToIdle();
    m_undo->convertShownDocument();
    trimWorkingSet();
}

void OperationControl::undo() {
    if (!m_undo->undo())
        return;
    // During a run Stop already stands there with the run's progress.
    if (!m_busy) {
        showHandOver();
        showBusy();
    }
}

void OperationControl::finishRestore() {
    if (!m_busy)
        showIdle();
}

// The document could not hold the text: the editor keeps its own, as after a failed run.
void OperationControl::failResultBuild() {
    if (sender() != m_resultBuild.get())
        return;
    m_entries[static_cast<int>(m_pendingOperation)].running = false;
    dropResultBuild();
    returnToIdle();
    m_undo->convertShownDocument();
    reportBuildFailure();
}

void OperationControl::failRestore() {
    if (!m_busy)
        showIdle();
    reportBuildFailure();
}

void OperationControl::reportBuildFailure() {
    const QString message = failureMessage(
        m_pendingOperation, {RunFailure::Kind::OutOfMemory, {}, {}, "out of memory"}, m_language);
    showErrorBox(m_widgets.errorParent, message);
    emit runFailed(message);
}

// An empty document in place of the text: its memory goes back at once, and no copy of it
// is left behind in the editor's own undo.
void OperationControl::clear() {
    m_undo->stopRestore(false);
    std::unique_ptr<DocumentLoader> empty = DocumentLoader::create(*m_widgets.editor);
    m_widgets.editor->showDocument(*empty);
    if (!m_busy)
        showIdle();
    trimWorkingSet();
}

void OperationControl::setLanguage(InterfaceLanguage language) {
    const bool summaryShown =
        m_lastSummary && m_widgets.statusPanel->text() == summaryText(*m_lastSummary);
    m_language = language;
    if (summaryShown)
        m_widgets.statusPanel->setText(summaryText(*m_lastSummary));
}

QString OperationControl::summaryText(const RunSummary &run) const {
    const InterfaceTexts &texts = interfaceTexts(m_language);
    const QString lines = QString::number(run.lines);
    const QString count = QString::number(run.count);
    switch (run.operation) {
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
