#pragma once

#include <QThread>

#include <memory>

// Lets a thread that nobody waits for any more end on its own and then delete itself; its
// signals go nowhere. `owner` holds it until then, so that none outlives the window.
template <class Thread> void abandonThread(std::unique_ptr<Thread> thread, QObject *owner) {
    Thread *orphan = thread.release();
    orphan->disconnect();
    orphan->setParent(owner);
    QObject::connect(orphan, &QThread::finished, orphan, &QObject::deleteLater);
    if (orphan->isFinished())
        orphan->deleteLater();
}
