#pragma once

#include <QObject>

class QSocketNotifier;

namespace tally::app {

// SIGTERM, SIGHUP and SIGINT (a logout, `kill`, Ctrl+C in the terminal) as a Qt signal on the
// interface thread, so that the window ends as a session end would instead of vanishing. The
// handler only writes the signal's number to a pipe; a second signal of the kind while the
// first is handled ends the program at once.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace tally::app
