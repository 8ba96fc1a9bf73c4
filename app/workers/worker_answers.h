#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace tally::app {

// What a ticket and its answers share with the receiver: which request is the newest, and
// whether the receiver still stands.
struct AnswerState {
    std::mutex mutex;
    QObject *receiver = nullptr;
    std::atomic<quint64> current{0};
};

// A worker's right to answer one request, held on the worker's thread; copies answer alike.
class AnswerTicket {
public:
    AnswerTicket() = default;

    // Whether an answer sent now could still be taken; a worker may stop early when not.
    bool isCurrent() const;
    // Any thread: `deliver` runs on the receiver's thread, after the answers sent before it,
    // unless a newer request came first or the receiver is gone; then it is dropped, and what
    // it holds is freed off the receiver's thread.
    void answer(std::function<void()> deliver) const;

private:
    friend class WorkerAnswers;
    AnswerTicket(std::shared_ptr<AnswerState> state, quint64 number)
        : m_state(std::move(state)), m_number(number) {}

    std::shared_ptr<AnswerState> m_state;
    quint64 m_number = 0;
};

// The one way a worker answers an object of the interface thread: the receiver makes a ticket
// per request, and a newer request or dropAnswers() makes the older tickets' answers stale.
// Owned by the receiver, as a member, so that no answer outlives it.
class WorkerAnswers {
public:
    // `pool` runs the tasks of start(); the global one without it.
    explicit WorkerAnswers(QObject &receiver, QThreadPool *pool = nullptr);
    // Waits for the tasks started here; answers still on their way are dropped.
    ~WorkerAnswers();
    WorkerAnswers(const WorkerAnswers &) = delete;
    WorkerAnswers &operator=(const WorkerAnswers &) = delete;

    // A new request: answers to the earlier ones are dropped from now on.
    AnswerTicket newRequest();
    // Every answer on its way is dropped (Stop, a cancel).
    void dropAnswers();

    // Runs `work(ticket)` on the pool as a new request; `take(result)` gets what it returns on
    // the receiver's thread. The work may answer through the ticket before it returns.
    template <class Work, class Take> void start(Work work, Take take) {
        const AnswerTicket ticket = newRequest();
        m_waiting = true;
        auto delivered = [this, take = std::move(take)](auto result) {
            m_waiting = false;
            take(std::move(result));
        };
        forgetEndedTasks();
        m_tasks.append(QtConcurrent::run(
            m_pool, [ticket, work = std::move(work), delivered = std::move(delivered)] {
                auto result = work(ticket);
                ticket.answer([delivered, result = std::move(result)] { delivered(result); });
            }));
    }
    // From start() until its result is taken or dropped.
    bool isWaiting() const { return m_waiting; }
    // Returns once the tasks started here have returned; a result may still be on its way.
    void waitForTasks();

private:
    void forgetEndedTasks();

    std::shared_ptr<AnswerState> m_state;
    QThreadPool *m_pool;
    // A newer task may start while an older one still runs, until it sees it is stale.
    QList<QFuture<void>> m_tasks;
    bool m_waiting = false;
};

} // namespace tally::app
