#pragma once

#include "document_ref.h"
#include "interface_language.h"
#include "operation_kind.h"
#include "operation_workers.h"
#include "worker_answers.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class QAbstractButton;
class QLabel;
class QWidget;

namespace tally::app {

class EditorView;
class LatePressGuard;
class ResultJournals;
class TextDocument;
enum class TextOrigin;

// The controls a run changes on the window.
struct OperationWidgets {
    std::array<QAbstractButton *, kOperationCount> actionButtons{};
    QAbstractButton *stopButton = nullptr;
    QAbstractButton *undoButton = nullptr;
    QAbstractButton *redoButton = nullptr;
    EditorView *editor = nullptr;
    TextDocument *document = nullptr;
    QLabel *statusPanel = nullptr;
    QWidget *errorParent = nullptr;
};

// Creates the worker of a run from the editor text the run reads; the window captures the
// operation's fields in it.
using WorkerFactory = std::function<std::unique_ptr<OperationWorker>(RunInput)>;

// Runs the operations one at a time on their workers: busy and idle, progress on the Stop
// button, the hand-over of a result, a failure's error box, Stop, Undo and Redo, and the texts
// Help and Clear put in place of the editor's. A run holds the editor's document read-only
// while it reads it; its result becomes a step of the text's history after it, which Undo
// leaves for the text the run read. A run that fails or is stopped leaves the editor and the
// history as they were.
class OperationControl : public QObject {
    Q_OBJECT
public:
    OperationControl(const OperationWidgets &widgets, QObject *parent = nullptr);
    ~OperationControl() override;

    // Starts a run unless one is running; returns whether it started.
    bool start(Operation operation, const WorkerFactory &makeWorker);
    void stop();
    // Not during a run: its result would be a step after whichever step is shown.
    void undo();
    void redo();
    // Puts `text` in place of the editor's text as a step of the history (Help); not during a
    // run, which holds the editor's text.
    void replaceText(std::string_view text, TextOrigin origin);
    // An empty text in place of the editor's, as replaceText; an empty editor stays as it is.
    void clear();

    // Each run's result is written as the base of a recovery journal by its worker.
    void setResultJournals(ResultJournals *journals) { m_journals = journals; }

    bool isBusy() const { return m_busy; }
    bool isRunning(Operation operation) const;
    // A summary of the last run still in the status panel is written again in the language.
    void setLanguage(InterfaceLanguage language);

signals:
    // After a failed run's error box has been opened.
    void runFailed(const QString &message);
    // When a run starts and when the window is idle again.
    void busyChanged(bool busy);

private:
    struct WorkerDeleter {
        void operator()(OperationWorker *worker) const;
    };
    using WorkerPtr = std::unique_ptr<OperationWorker, WorkerDeleter>;

    struct Entry {
        WorkerPtr worker;
        bool running = false;
    };

    RunAnswers answersFor(Operation operation);
    void showProgress(int percent);
    void applyFailure(Operation operation, const RunFailure &failure);
    void enterBusy();
    void returnToIdle();
    void showBusy();
    void showIdle();
    void finishRun(Operation operation, RunOutcome &result);
    // The run's input is the user's again, as it was.
    void releaseRunInput();
    void releaseWhenEnded(OperationWorker &worker, DocumentHold input);
    void showHistoryButtons();
    void reportFailure(Operation operation, const RunFailure &failure);
    // The summary of a run: what it did, in the interface language.
    struct RunSummary {
        Operation operation = Operation::Generate;
        std::size_t lines = 0;
        std::int64_t count = 0;
    };
    QString summaryText(const RunSummary &run) const;

    OperationWidgets m_widgets;
    std::array<Entry, kOperationCount> m_entries;
    // The document the running run started from, held read-only.
    DocumentHold m_runInput;
    LatePressGuard *m_undoGuard = nullptr;
    // Stop drops what the run still says.
    WorkerAnswers m_answers{*this};
    ResultJournals *m_journals = nullptr;
    bool m_busy = false;
    InterfaceLanguage m_language = InterfaceLanguage::English;
    std::optional<RunSummary> m_lastSummary;
};

} // namespace tally::app
