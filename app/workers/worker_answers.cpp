#include "worker_answers.h"

#include <QMetaObject>

namespace tally::app {

namespace {

// An answer that came too late may hold a whole text: giving its pages back to the system
// must not hold the receiver's event loop.
void freeOffThisThread(std::shared_ptr<std::function<void()>> dropped) {
    QThreadPool::globalInstance()->start(
        [dropped = std::move(dropped)]() mutable { dropped.reset(); });
}

} // namespace

bool AnswerTicket::isCurrent() const {
    return m_state && m_state->current.load(std::memory_order_acquire) == m_number;
}

void AnswerTicket::answer(std::function<void()> deliver) const {
    if (!m_state)
        return;
    auto pending = std::make_shared<std::function<void()>>(std::move(deliver));
    // Held while posting, so that the receiver cannot go meanwhile.
    const std::lock_guard lock(m_state->mutex);
    if (!m_state->receiver || !isCurrent())
        return;
    QMetaObject::invokeMethod(
        m_state->receiver,
        [ticket = *this, pending]() mutable {
            if (ticket.isCurrent())
                (*pending)();
            else
                freeOffThisThread(std::move(pending));
        },
        Qt::QueuedConnection);
}

WorkerAnswers::WorkerAnswers(QObject &receiver, QThreadPool *pool)
    : m_state(std::make_shared<AnswerState>()),
      m_pool(pool ? pool : QThreadPool::globalInstance()) {
    m_state->receiver = &receiver;
}

WorkerAnswers::~WorkerAnswers() {
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->receiver = nullptr;
    }
    dropAnswers();
    waitForTasks();
}

AnswerTicket WorkerAnswers::newRequest() {
    return {m_state, m_state->current.fetch_add(1, std::memory_order_acq_rel) + 1};
}

void WorkerAnswers::dropAnswers() {
    m_state->current.fetch_add(1, std::memory_order_acq_rel);
    m_waiting = false;
}

void WorkerAnswers::waitForTasks() {
    for (QFuture<void> &task : m_tasks)
        task.waitForFinished();
    m_tasks.clear();
}

void WorkerAnswers::forgetEndedTasks() {
    m_tasks.removeIf([](const QFuture<void> &task) { return task.isFinished(); });
}

} // namespace tally::app
