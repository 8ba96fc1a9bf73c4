#include "operation_control.h"

#include "document_loader.h"
#include "editor_view.h"
#include "error_box.h"
#include "failure_messages.h"
#include "interface_texts.h"
#include "late_press_guard.h"
#include "result_journals.h"
#include "text_document.h"
#include "working_set.h"

#include <QAbstractButton>
#include <QLabel>

namespace tally::app {

OperationControl::OperationControl(const OperationWidgets &widgets, QObject *parent)
    : QObject(parent), m_widgets(widgets) {
    m_undoGuard = new LatePressGuard(m_widgets.undoButton, this);
    connect(m_widgets.document, &TextDocument::historyChanged, this,
            &OperationControl::showHistoryButtons);
    showHistoryButtons();
    // A worker makes its document through the editor's Scintilla, which must outlive it.
    connect(m_widgets.editor, &EditorView::closing, this, [this] {
        for (Entry &entry : m_entries)
            entry.worker.reset();
    });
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
    EditorView &editor = *m_widgets.editor;
    // Held read-only until the run ends: the line operations read its bytes in place, and
    // it is what Undo brings back once the result replaces it. Generate holds it too.
    DocumentHold input = editor.holdDocument();
    const RunInput text{editor.bytesView(), static_cast<std::size_t>(editor.lineCountOfList())};
    // The worker is made now, with the fields as they are at the click.
    WorkerPtr worker(makeWorker(text).release());
    worker->setDocumentFactory(DocumentLoader::Factory(editor));
    worker->answerTo(m_answers.newRequest(), answersFor(operation));
    if (m_journals)
        worker->setResultJournal(m_journals->newResultJournal());
    m_runInput = std::move(input);
    enterBusy();
    m_widgets.stopButton->setText(interfaceTexts(m_language).StopCaptionPrefix +
                                  QStringLiteral("0%"));

    Entry &entry = m_entries[static_cast<int>(operation)];
    entry.worker = std::move(worker); // the previous worker of this operation has ended already
    entry.running = true;
    entry.worker->start(QThread::NormalPriority);
    return true;
}

RunAnswers OperationControl::answersFor(Operation operation) {
    return {[this](int percent) { showProgress(percent); },
            [this, operation](const RunResultPtr &result) { finishRun(operation, *result); },
            [this, operation](const RunFailure &failure) { applyFailure(operation, failure); }};
}

void OperationControl::enterBusy() {
    showBusy();
    m_busy = true;
    showHistoryButtons();
    emit busyChanged(true);
}

void OperationControl::returnToIdle() {
    m_busy = false;
    for (Entry &entry : m_entries)
        entry.running = false;
    showIdle();
    showHistoryButtons();
    emit busyChanged(false);
}

// Stop stands over Undo during a run; Redo cannot act then and says so.
void OperationControl::showHistoryButtons() {
    const TextDocument &document = *m_widgets.document;
    m_widgets.undoButton->setEnabled(document.canUndo());
    if (m_widgets.redoButton)
        m_widgets.redoButton->setEnabled(!m_busy && document.canRedo());
}

void OperationControl::showBusy() {
    QRect place = m_widgets.undoButton->geometry();
    if (m_widgets.redoButton)
        place = place.united(m_widgets.redoButton->geometry());
    m_widgets.stopButton->setGeometry(place);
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

void OperationControl::showProgress(int percent) {
    const QString value =
        percent == kFinishingMarker ? QStringLiteral("...") : QString::number(percent) + '%';
    m_widgets.stopButton->setText(interfaceTexts(m_language).StopCaptionPrefix + value);
}

void OperationControl::finishRun(Operation operation, RunOutcome &result) {
    EditorView &editor = *m_widgets.editor;
    // A run on a part changes no line before it: the view stays on the part.
    const long firstVisible = editor.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    const long xOffset = editor.SendScintilla(QsciScintillaBase::SCI_GETXOFFSET);
    if (m_journals)
        m_journals->resultComing(std::move(result.journal));
    m_widgets.document->addStep(editor.adoptDocument(*result.document), TextOrigin::Run);
    if (!result.changed.empty()) {
        editor.SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE,
                             static_cast<unsigned long>(firstVisible));
        editor.SendScintilla(QsciScintillaBase::SCI_SETXOFFSET,
                             static_cast<unsigned long>(xOffset));
    }
    result.document.reset();
    m_runInput.reset();
    m_widgets.editor->setFocus();
    // A run on part of the text selects what it changed.
    if (result.changed.empty())
        m_widgets.editor->selectWholeText();
    else
        m_widgets.editor->selectSpans(result.changed);
    // Generate at the caret counts the lines it made, not the whole text's.
    const bool madeLinesOnly = operation == Operation::Generate && !result.changed.empty();
    m_lastSummary = RunSummary{
        operation, static_cast<std::size_t>(madeLinesOnly ? result.count : result.lineCount),
        result.count};
    m_widgets.statusPanel->setText(summaryText(*m_lastSummary));
    returnToIdle();
}

void OperationControl::releaseRunInput() {
    m_runInput.reset();
}

void OperationControl::applyFailure(Operation operation, const RunFailure &failure) {
    releaseRunInput();
    returnToIdle();
    reportFailure(operation, failure);
}

void OperationControl::reportFailure(Operation operation, const RunFailure &failure) {
    const QString message = failureMessage(operation, failure, m_language);
    showErrorBox(m_widgets.errorParent, message);
    emit runFailed(message);
}

// The window is idle at once; a worker may still be making its document's room, so the
// text it reads stays held until it has ended, and its late answers are dropped (a result that
// raced with Stop goes like the rest of the stopped run, off this thread).
void OperationControl::stop() {
    m_answers.dropAnswers();
    DocumentHold input = std::move(m_runInput);
    for (Entry &entry : m_entries) {
        if (entry.worker && entry.running) {
            entry.worker->requestStop();
            if (input)
                releaseWhenEnded(*entry.worker, std::move(input));
        }
    }
    input.reset();
    returnToIdle();
    trimWorkingSet();
}

// Once, whether the worker ends before or after the connection is made.
void OperationControl::releaseWhenEnded(OperationWorker &worker, DocumentHold input) {
    auto release = [held = std::make_shared<DocumentHold>(std::move(input))] { held->reset(); };
    connect(&worker, &QThread::finished, this, release);
    if (worker.isFinished())
        release();
}

void OperationControl::undo() {
    if (!m_busy)
        m_widgets.document->undo();
}

void OperationControl::redo() {
    if (!m_busy)
        m_widgets.document->redo();
}

void OperationControl::replaceText(std::string_view text, TextOrigin origin) {
    if (m_busy)
        return;
    EditorView &editor = *m_widgets.editor;
    std::unique_ptr<DocumentLoader> document = DocumentLoader::create(editor, text.size());
    document->append(text);
    m_widgets.document->addStep(editor.adoptDocument(*document), origin);
}

// The empty document's swap gives the text's memory back at once, and leaves no copy of it
// in the editor's own undo.
void OperationControl::clear() {
    if (m_busy || m_widgets.editor->bytesView().empty())
        return;
    replaceText({}, TextOrigin::Cleared);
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

} // namespace tally::app
