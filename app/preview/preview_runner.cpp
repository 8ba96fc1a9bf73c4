#include "preview_runner.h"

#include <QMetaObject>

PreviewRunner::PreviewRunner(QObject *parent) : QObject(parent) {
    m_pool.setMaxThreadCount(1);
}

PreviewRunner::~PreviewRunner() {
    cancel();
    m_pool.waitForDone();
}

void PreviewRunner::cancel() {
    if (m_cancelCurrent)
        m_cancelCurrent->store(true, std::memory_order_relaxed);
    m_cancelCurrent.reset();
    ++m_lastId;
}

void PreviewRunner::request(PreviewRequest request) {
    cancel();
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    m_cancelCurrent = cancelled;
    const quint64 id = m_lastId;
    m_pool.start([this, id, cancelled, request = std::move(request)] {
        auto result = std::make_shared<const PreviewResult>(computePreview(request, *cancelled));
        if (result->kind == PreviewResult::Kind::Cancelled)
            return;
        QMetaObject::invokeMethod(
            this, [this, id, result] { deliver(id, result); }, Qt::QueuedConnection);
    });
}

void PreviewRunner::deliver(quint64 id, const std::shared_ptr<const PreviewResult> &result) {
    if (id == m_lastId)
        emit finished(result);
}
