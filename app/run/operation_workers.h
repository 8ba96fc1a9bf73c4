#pragma once

#include "document_loader.h"
#include "generation_run.h"
#include "insert_operation.h"
#include "journal_writer.h"
#include "line_sink.h"
#include "part_run.h"
#include "replace_operation.h"
#include "run_control.h"
#include "run_failure.h"
#include "update_operation.h"
#include "worker_answers.h"

#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tally::app {

// What a finished run hands to the window: the editor document its lines went into, how many
// lines it holds, the run's count, and for a run on part of the text where the part now stands.
struct RunOutcome {
    std::unique_ptr<DocumentLoader> document;
    // The recovery journal whose base is the result, written while the document filled.
    std::shared_ptr<tally::journal::JournalWriter> journal;
    std::int64_t lineCount = 0;
    std::int64_t count = 0;
    std::vector<tally::ByteSpan> changed;
};
using RunResultPtr = std::shared_ptr<RunOutcome>;

// The editor text a run reads in place: the bytes of the document the window holds read-only
// until the run has ended, and its lines.
struct RunInput {
    std::string_view text;
    std::size_t lineCount = 0;
};

inline constexpr int kFinishingMarker = -1;

// What a run says to the window, called there in the order said.
struct RunAnswers {
    std::function<void(int percent)> progressed; // kFinishingMarker for "..."
    std::function<void(const RunResultPtr &result)> succeeded;
    std::function<void(const RunFailure &failure)> failed;
};

// One run of one operation on its own thread. It owns what it was given and talks to the
// window only through its answers, which a Stop makes stale. Its lines go straight into an
// editor document of its own; a run that ends without a result drops it.
class OperationWorker : public QThread, private tally::RunControl {
    Q_OBJECT
public:
    explicit OperationWorker(QObject *parent = nullptr);
    ~OperationWorker() override;

    // Before the start: whom the run answers, for as long as `ticket` is current.
    void answerTo(AnswerTicket ticket, RunAnswers answers);
    // About the bytes of the result, for the document's room.
    virtual std::size_t expectedBytes() const { return 0; }
    // Before the start: where the document the lines go into comes from. The worker makes it
    // with room for its expected bytes, so that making that room never holds the window.
    void setDocumentFactory(const DocumentLoader::Factory &factory) { m_factory = factory; }
    // Before the start: a journal whose base the result is written to as it is made.
    void setResultJournal(std::shared_ptr<tally::journal::JournalWriter> journal) {
        m_journal = std::move(journal);
    }
    // Asks the run to end without a result; it ends soon after, on its own.
    void requestStop() { m_stopRequested.store(true, std::memory_order_relaxed); }
    // Asks the run to end without a result and waits until it has.
    void stopAndWait();

protected:
    // Hands the lines to `output`; the run's count, or nothing when stopped.
    virtual std::optional<std::int64_t> execute(tally::RunControl &control,
                                                tally::LineSink &output) = 0;
    virtual bool reportsFinishing() const { return false; }
    // A run on part of the text says where the part now stands in the whole.
    void noteChanged(std::vector<tally::ByteSpan> changed) { m_changed = std::move(changed); }

private:
    void run() override;
    void say(std::function<void(const RunAnswers &)> answer) const;
    void fail(const RunFailure &failure) const;
    // Runs the operation and sends its result or failure.
    void runAndReport();
    void runIntoDocument();
    struct FilledDocument {
        std::int64_t count;
        std::int64_t lineCount;
    };
    // Runs the operation into `document`; nothing when stopped.
    std::optional<FilledDocument> fillDocument(DocumentLoader &document, std::size_t byteLimit);
    bool stopRequested() const override;
    void progress(int percent) override;

    AnswerTicket m_ticket;
    std::shared_ptr<const RunAnswers> m_answers;
    std::atomic<bool> m_stopRequested{false};
    std::optional<DocumentLoader::Factory> m_factory;
    std::shared_ptr<tally::journal::JournalWriter> m_journal;
    std::vector<tally::ByteSpan> m_changed;
};

class GenerateWorker : public OperationWorker {
    Q_OBJECT
public:
    explicit GenerateWorker(tally::GenerationParams params);
    std::size_t expectedBytes() const override;

protected:
    std::optional<std::int64_t> execute(tally::RunControl &control,
                                        tally::LineSink &output) override;

private:
    tally::GenerationParams m_params;
};

// The three operations that rework the editor's lines read them where the editor holds them.
// Given a part, only the part is run and the rest of the text goes into the result as it was.
template <class Params,
          std::optional<std::int64_t> (*Lines)(const Params &, tally::LineSource &,
                                               tally::LineSink &, tally::RunControl &),
          std::size_t (*ResultBytes)(const Params &, std::size_t, std::size_t),
          bool ReportsFinishing>
class LineOperationWorker : public OperationWorker {
public:
    LineOperationWorker(Params params, RunInput input,
                        std::optional<tally::PartChoice> part = std::nullopt)
        : m_params(std::move(params)), m_input(input), m_part(std::move(part)) {}
    std::size_t expectedBytes() const override {
        if (!m_part)
            return ResultBytes(m_params, m_input.text.size(), m_input.lineCount);
        return m_input.text.size() +
               ResultBytes(m_params, 0, tally::linesInPart(*m_part, m_input.lineCount));
    }

protected:
    std::optional<std::int64_t> execute(tally::RunControl &control,
                                        tally::LineSink &output) override {
        const auto run = [&](tally::LineSource &source, tally::LineSink &sink) {
            return Lines(m_params, source, sink, control);
        };
        if (!m_part) {
            tally::LineTextSource source(m_input.text, m_input.lineCount);
            return run(source, output);
        }
        std::optional<tally::PartOutcome> outcome =
            tally::runOnPartInto(m_input.text, *m_part, output, run);
        if (!outcome)
            return std::nullopt;
        noteChanged(std::move(outcome->changed));
        return outcome->count;
    }
    bool reportsFinishing() const override { return ReportsFinishing; }

private:
    Params m_params;
    RunInput m_input;
    std::optional<tally::PartChoice> m_part;
};

using InsertWorker =
    LineOperationWorker<tally::InsertParams, tally::insertLines, tally::insertResultBytes, false>;
// Replace and Update show "..." between their last line and the hand-over.
using ReplaceWorker =
    LineOperationWorker<tally::ReplaceParams, tally::replaceLines, tally::replaceResultBytes, true>;
// The window's Update notes no numbers found.
inline std::optional<std::int64_t> updateEveryLine(const tally::UpdateParams &params,
                                                   tally::LineSource &input,
                                                   tally::LineSink &output,
                                                   tally::RunControl &control) {
    return tally::updateLines(params, input, output, control);
}
using UpdateWorker =
    LineOperationWorker<tally::UpdateParams, updateEveryLine, tally::updateResultBytes, true>;

// Generate with its lines put in place of the selection (or at the caret) of the editor's
// text, read in place, which stays as it was around them.
class GenerateAtCaretWorker : public OperationWorker {
    Q_OBJECT
public:
    GenerateAtCaretWorker(tally::GenerationParams params, RunInput input,
                          tally::ByteSpan selection);
    std::size_t expectedBytes() const override;

protected:
    std::optional<std::int64_t> execute(tally::RunControl &control,
                                        tally::LineSink &output) override;

private:
    tally::GenerationParams m_params;
    RunInput m_input;
    tally::ByteSpan m_selection;
};

} // namespace tally::app
