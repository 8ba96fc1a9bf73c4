#pragma once

#include "run_gate.h"
#include "window_fixture.h"

#include "line_text.h"

#include <QSemaphore>

#include <string>

using namespace tally::app;

// A run whose result is ready when the test says so.
class GatedWorker : public OperationWorker {
public:
    explicit GatedWorker(std::string resultText) : m_resultText(std::move(resultText)) {}
    QSemaphore gate;

protected:
    std::optional<std::int64_t> execute(tally::RunControl &, tally::LineSink &output) override {
        gate.acquire();
        output.passLines(m_resultText, static_cast<std::int64_t>(tally::lineCountOf(m_resultText)));
        return 0;
    }

private:
    std::string m_resultText;
};

// Starts a gated run, lets it finish and waits until its result is queued for the window,
// but not yet taken.
inline void runToQueuedResult(WindowFixture &f, const std::string &resultText) {
    GatedWorker *worker = nullptr;
    f.window().operationControl().start(Operation::Generate, [&](RunInput) {
        auto made = std::make_unique<GatedWorker>(resultText);
        worker = made.get();
        return made;
    });
    QVERIFY(QTest::qWaitFor([&] { return worker->isRunning(); }, 10000));
    worker->gate.release();
    QVERIFY(worker->wait(10000));
}

// Clicks `button` and returns once a thread of what the click started stands at `point`, held
// there until the test opens it.
inline bool clickAndHold(QAbstractButton *button, RunGate::Point point) {
    RunGate::hold(point);
    button->click();
    return RunGate::waitUntilReached(point);
}
