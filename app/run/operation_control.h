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

class DocumentBuild;
class DocumentLoader;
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

// Creates the worker of a run from its id and the editor text the run starts from; the
// window captures the operation's fields in it.
using WorkerFactory = std::function<std::unique_ptr<OperationWorker>(quint64 runId, TextPtr)>;

// Runs the operations one at a time on their workers: busy and idle, progress on the Stop
// button, the hand-over of a result, a failure's error box, Stop, Undo and Clear.
class OperationControl : public QObject {
    Q_OBJECT
public:
    OperationControl(const OperationWidgets &widgets, QObject *parent = nullptr);
    ~OperationControl() override;

    // Starts a run unless one is running; returns whether it started. A Generate run that
    // `readsText` keeps the text around its lines, so it is given the editor's text too.
    bool start(Operation operation, const WorkerFactory &makeWorker, bool readsText = false);
    void stop();
    void undo();
    void clear();

    // Also while Undo hands a large text to the editor.
    bool isBusy() const;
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
    void startCapturedRun();
    void enterBusy();
    void returnToIdle();
    void showBusy();
    void showIdle();
    void showHandOver();
    void finishRun(Operation operation, const tally::OperationResult &result,
                   DocumentLoader &document);
    void finishResultBuild();
    void finishRestore();
    void failResultBuild();
    void failRestore();
    void reportBuildFailure();
    // Drops a result still being built: Stop keeps the editor's text.
    void dropResultBuild();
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
    // The run's result on its way into the editor, and what its summary needs.
    std::unique_ptr<DocumentBuild> m_resultBuild;
    RunResultPtr m_pendingResult;
    Operation m_pendingOperation = Operation::Generate;
    LatePressGuard *m_undoGuard = nullptr;
    quint64 m_lastRunId = 0;
    bool m_busy = false;
    InterfaceLanguage m_language = InterfaceLanguage::English;
    std::optional<RunSummary> m_lastSummary;
};
