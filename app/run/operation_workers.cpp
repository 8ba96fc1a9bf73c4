#include "operation_workers.h"

#include "run_error.h"
#include "run_gate.h"

#include <new>

namespace {

RunFailure describeFailure(const tally::FieldError &error) {
    return fieldFailure(error);
}

} // namespace

OperationWorker::OperationWorker(quint64 runId, QObject *parent)
    : QThread(parent), m_runId(runId) {}

OperationWorker::~OperationWorker() {
    stopAndWait();
}

void OperationWorker::stopAndWait() {
    m_stopRequested.store(true, std::memory_order_relaxed);
    wait();
}

bool OperationWorker::stopRequested() const {
    return m_stopRequested.load(std::memory_order_relaxed);
}

void OperationWorker::progress(int percent) {
    emit progressed(m_runId, percent);
}

void OperationWorker::run() {
    RunGate::pass(RunGate::Point::Running);
    runAndReport();
    RunGate::pass(RunGate::Point::Reported);
}

void OperationWorker::runAndReport() {
    try {
        std::optional<tally::OperationResult> result = execute(*this);
        if (!result)
            return;
        if (reportsFinishing())
            emit progressed(m_runId, kFinishingMarker);
        emit succeeded(m_runId, std::make_shared<const tally::OperationResult>(std::move(*result)));
    } catch (const tally::FieldError &error) {
        emit failed(m_runId, describeFailure(error));
    } catch (const tally::ResultTooLargeError &error) {
        emit failed(m_runId, {RunFailure::Kind::TooLarge, {}, {}, error.what()});
    } catch (const std::bad_alloc &) {
        emit failed(m_runId, {RunFailure::Kind::OutOfMemory, {}, {}, "out of memory"});
    } catch (const std::exception &error) {
        emit failed(m_runId, {RunFailure::Kind::Other, {}, {}, error.what()});
    }
}

GenerateWorker::GenerateWorker(quint64 runId, tally::GenerationParams params)
    : OperationWorker(runId), m_params(std::move(params)) {}

std::optional<tally::OperationResult> GenerateWorker::execute(tally::RunControl &control) {
    std::optional<tally::LineText> lines = tally::runGeneration(m_params, control);
    if (!lines)
        return std::nullopt;
    const auto count = static_cast<std::int64_t>(lines->lineCount());
    return tally::OperationResult{std::move(*lines), count};
}

tally::LineText takeLines(TextPtr &text) {
    tally::LineText lines = tally::LineText::fromText(*text);
    text.reset();
    return lines;
}
