#pragma once

#include "preview_computation.h"
#include "worker_answers.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace tally::app {

// Works out previews off the interface thread, one at a time: a newer request cancels the one
// before, and only the newest result is handed on.
class PreviewRunner : public QObject {
    Q_OBJECT
public:
    explicit PreviewRunner(QObject *parent = nullptr);
    ~PreviewRunner() override;

    void request(PreviewRequest request);
    void cancel();

signals:
    void finished(const std::shared_ptr<const PreviewResult> &result);

private:
    QThreadPool m_pool;
    std::shared_ptr<std::atomic<bool>> m_cancelCurrent;
    WorkerAnswers m_answers{*this, &m_pool};
};

} // namespace tally::app
