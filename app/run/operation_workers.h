#pragma once

#include "generation_run.h"
#include "insert_operation.h"
#include "operation_result.h"
#include "part_run.h"
#include "replace_operation.h"
#include "run_control.h"
#include "run_failure.h"
#include "update_operation.h"

#include <QThread>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

// What a finished run hands to the window: its lines and its count.
using RunResultPtr = std::shared_ptr<const tally::OperationResult>;

// The editor text a run started from, shared by the undo store and the worker.
using TextPtr = std::shared_ptr<const std::string>;

inline constexpr int kFinishingMarker = -1;

// One run of one operation on its own thread. It owns what it was given and talks to the
// window only through its signals, which arrive there in the order sent.
class OperationWorker : public QThread, private tally::RunControl {
    Q_OBJECT
public:
    explicit OperationWorker(quint64 runId, QObject *parent = nullptr);
    ~OperationWorker() override;

    quint64 runId() const { return m_runId; }
    // Asks the run to end without a result and waits until it has.
    void stopAndWait();

signals:
    void progressed(quint64 runId, int percent); // kFinishingMarker for "..."
    void succeeded(quint64 runId, RunResultPtr result);
    void failed(quint64 runId, RunFailure failure);

protected:
    virtual std::optional<tally::OperationResult> execute(tally::RunControl &control) = 0;
    virtual bool reportsFinishing() const { return false; }

private:
    void run() override;
    // Runs the operation and sends its result or failure.
    void runAndReport();
    bool stopRequested() const override;
    void progress(int percent) override;

    const quint64 m_runId;
    std::atomic<bool> m_stopRequested{false};
};

class GenerateWorker : public OperationWorker {
    Q_OBJECT
public:
    GenerateWorker(quint64 runId, tally::GenerationParams params);

protected:
    std::optional<tally::OperationResult> execute(tally::RunControl &control) override;

private:
    tally::GenerationParams m_params;
};

// The run's own copy of the lines; the worker lets go of the text at once, so that a
// finished worker keeps no copy of an old editor text alive.
tally::LineText takeLines(TextPtr &text);

// The three operations that rework the editor's lines split the captured text themselves,
// off the window's thread.
template <class Params,
          std::optional<tally::OperationResult> (*Run)(const Params &, const tally::LineText &,
                                                       tally::RunControl &),
          bool ReportsFinishing>
class LineOperationWorker : public OperationWorker {
public:
    LineOperationWorker(quint64 runId, Params params, TextPtr input)
        : OperationWorker(runId), m_params(std::move(params)), m_input(std::move(input)) {}

protected:
    std::optional<tally::OperationResult> execute(tally::RunControl &control) override {
        return Run(m_params, takeLines(m_input), control);
    }
    bool reportsFinishing() const override { return ReportsFinishing; }

private:
    Params m_params;
    TextPtr m_input;
};

using InsertWorker = LineOperationWorker<tally::InsertParams, tally::runInsert, false>;
// Replace and Update show "..." between their last line and the hand-over.
using ReplaceWorker = LineOperationWorker<tally::ReplaceParams, tally::runReplace, true>;
using UpdateWorker = LineOperationWorker<tally::UpdateParams, tally::runUpdate, true>;

// A line operation over part of the editor's text: it reads the text it shares with the undo
// store in place and hands back the whole text, in which only the part has changed.
template <class Params,
          std::optional<std::int64_t> (*Lines)(const Params &, tally::LineSource &,
                                               tally::LineSink &, tally::RunControl &),
          bool ReportsFinishing>
class PartOperationWorker : public OperationWorker {
public:
    PartOperationWorker(quint64 runId, Params params, TextPtr input, tally::PartChoice part)
        : OperationWorker(runId), m_params(std::move(params)), m_input(std::move(input)),
          m_part(std::move(part)) {}

protected:
    std::optional<tally::OperationResult> execute(tally::RunControl &control) override {
        const TextPtr text = std::move(m_input);
        return tally::runOnPart(*text, m_part, 0,
                                [&](tally::LineSource &source, tally::LineSink &sink) {
                                    return Lines(m_params, source, sink, control);
                                });
    }
    bool reportsFinishing() const override { return ReportsFinishing; }

private:
    Params m_params;
    TextPtr m_input;
    tally::PartChoice m_part;
};

using InsertPartWorker = PartOperationWorker<tally::InsertParams, tally::insertLines, false>;
using ReplacePartWorker = PartOperationWorker<tally::ReplaceParams, tally::replaceLines, true>;
// Update on a part notes no numbers found: only the preview names them.
inline std::optional<std::int64_t> updatePartLines(const tally::UpdateParams &params,
                                                   tally::LineSource &input,
                                                   tally::LineSink &output,
                                                   tally::RunControl &control) {
    return tally::updateLines(params, input, output, control);
}
using UpdatePartWorker = PartOperationWorker<tally::UpdateParams, updatePartLines, true>;

// Generate with its lines put in place of the selection (or at the caret) of the editor's
// text, which stays as it was around them.
class GenerateAtCaretWorker : public OperationWorker {
    Q_OBJECT
public:
    GenerateAtCaretWorker(quint64 runId, tally::GenerationParams params, TextPtr input,
                          tally::ByteSpan selection);

protected:
    std::optional<tally::OperationResult> execute(tally::RunControl &control) override;

private:
    tally::GenerationParams m_params;
    TextPtr m_input;
    tally::ByteSpan m_selection;
};
