#pragma once

#include "interface_language.h"
#include "operation_kind.h"
#include "operation_workers.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class EditorView;
class LatePressGuard;
class UndoStore;
class QAbstractButton;
class QLabel;
class QWidget;

// The controls a run changes on the window.
struct OperationWidgets {
    std::array<QAbstractButton *, kOperationCount> actionButtons{};
    QAbstractButton *stopButton = nullptr;
    QAbstractButton *undoButton = nullptr;
    EditorView *editor = nullptr;
    QLabel *statusPanel = nullptr;
    QWidget *errorParent = nullptr;
};

// Creates the worker of a run from its id and the editor text the run reads; the window
// captures the operation's fields in it.
using WorkerFactory = std::function<std::unique_ptr<OperationWorker>(quint64 runId, RunInput)>;

// Runs the operations one at a time on their workers: busy and idle, progress on the Stop
// button, the hand-over of a result, a failure's error box, Stop, Undo, and the texts Help
// and Clear put in place of the editor's. A run holds the editor's document read-only while
// it reads it, and that document is what Undo brings back once the result has replaced it; a
// run that fails or is stopped leaves the editor and Undo as they were.
class OperationControl : public QObject {
    Q_OBJECT
public:
    OperationControl(const OperationWidgets &widgets, QObject *parent = nullptr);
    ~OperationControl() override;

    // Starts a run unless one is running; returns whether it started.
    bool start(Operation operation, const WorkerFactory &makeWorker);
    void stop();
    void undo();
    // Puts `text` in place of the editor's text, which Undo brings back (Help); not during a
    // run, which holds the editor's text.
    void replaceText(std::string_view text);
    // An empty text in place of the editor's, as replaceText; an empty editor stays as it is.
    void clear();

    bool isBusy() const { return m_busy; }
    bool isRunning(Operation operation) const;
    // A summary of the last run still in the status panel is written again in the language.
    void setLanguage(InterfaceLanguage language);

signals:
    // After a failed run's error box has been opened.
    void runFailed(const QString &message);

private:
    struct WorkerDeleter {
        void operator()(OperationWorker *worker) const;
    };
    using WorkerPtr = std::unique_ptr<OperationWorker, WorkerDeleter>;

    struct Entry {
        WorkerPtr worker;
        bool running = false;
    };

    void showProgress(quint64 runId, int percent);
    void applyResult(quint64 runId, const RunResultPtr &result);
    void applyFailure(quint64 runId, const RunFailure &failure);
    Entry *entryOf(quint64 runId);
    void enterBusy();
    void returnToIdle();
    void showBusy();
    void showIdle();
    void finishRun(Operation operation, RunOutcome &result);
    // The run's input is the user's again, as it was.
    void releaseRunInput();
    void releaseWhenEnded(OperationWorker &worker, void *input);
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
    std::unique_ptr<UndoStore> m_undo;
    // The document the running run started from, held read-only.
    void *m_runInput = nullptr;
    LatePressGuard *m_undoGuard = nullptr;
    quint64 m_lastRunId = 0;
    bool m_busy = false;
    InterfaceLanguage m_language = InterfaceLanguage::English;
    std::optional<RunSummary> m_lastSummary;
};
