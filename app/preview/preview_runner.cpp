/*
 * Computes previews on a one-thread pool of its own and hands each result back as the finished
 * signal. Each request first cancels the one before: its pending answers are dropped and the flag
 * it shares with its computation is set.
 */
#include "preview_runner.h"

namespace tally::app {

PreviewRunner::PreviewRunner(QObject *parent) : QObject(parent) {
    m_pool.setMaxThreadCount(1);
}

PreviewRunner::~PreviewRunner() {
    cancel();
}

// A cancelled computation's result is stale by the time it is sent, and dropped.
void PreviewRunner::cancel() {
    m_answers.dropAnswers();
    if (m_cancelCurrent)
        m_cancelCurrent->store(true, std::memory_order_relaxed);
    m_cancelCurrent.reset();
}

void PreviewRunner::request(PreviewRequest request) {
    cancel();
    // A fresh flag per request, so cancelling the previous one never touches this one.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    m_cancelCurrent = cancelled;
    m_answers.start(
        [cancelled, request = std::move(request)](const AnswerTicket &) {
            return std::make_shared<const PreviewResult>(computePreview(request, *cancelled));
        },
        [this](const std::shared_ptr<const PreviewResult> &result) { emit finished(result); });
}

} // namespace tally::app
