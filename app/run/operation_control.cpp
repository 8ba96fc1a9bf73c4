#include "operation_control.h"

#include "editor_view.h"
#include "error_box.h"
#include "failure_messages.h"
#include "interface_texts.h"
#include "working_set.h"

#include <QAbstractButton>
#include <QLabel>

OperationControl::OperationControl(const OperationWidgets &widgets, QObject *parent)
    : QObject(parent), m_widgets(widgets), m_undoSnapshot(std::make_shared<const std::string>()) {
    qRegisterMetaType<RunResultPtr>("RunResultPtr");
    qRegisterMetaType<RunFailure>("RunFailure");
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
    if (m_busy)
        return false;
    enterBusy();
    m_widgets.stopButton->setText(interfaceTexts(m_language).StopCaptionPrefix +
                                  QStringLiteral("0%"));
    auto snapshot = std::make_shared<const std::string>(m_widgets.editor->bytes());
    m_undoSnapshot = snapshot;

    Entry &entry = m_entries[static_cast<int>(operation)];
    entry.worker.reset(); // the previous worker of this operation has ended already
    entry.worker = WorkerPtr(makeWorker(++m_lastRunId, std::move(snapshot)).release());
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
    m_widgets.stopButton->setGeometry(m_widgets.undoButton->geometry());
    m_widgets.stopButton->show();
    m_widgets.stopButton->raise();
    for (QAbstractButton *button : m_widgets.actionButtons)
        button->setEnabled(false);
    m_busy = true;
}

void OperationControl::returnToIdle() {
    for (QAbstractButton *button : m_widgets.actionButtons)
        button->setEnabled(true);
    m_widgets.stopButton->hide();
    m_busy = false;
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
    m_widgets.editor->setBytes(result->lines.text());
    m_widgets.editor->setFocus();
    m_widgets.editor->selectAll();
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
    returnToIdle();
    trimWorkingSet();
}

void OperationControl::undo() {
    m_widgets.editor->setBytes(*m_undoSnapshot);
    m_widgets.undoButton->setEnabled(false);
}

void OperationControl::clear() {
    m_widgets.editor->setBytes({});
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
