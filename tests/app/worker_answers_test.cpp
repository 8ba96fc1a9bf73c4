// Workers' answers to the window: taken only while the request they answer is the newest and
// the receiver stands; a late one is freed off the receiver's thread; a task's own answers come
// before its result.
#include "worker_answers.h"

#include <QCoreApplication>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

using namespace tally::app;

namespace {

// Something an answer holds, which tells on which thread it was freed.
struct Payload {
    Payload(std::atomic<bool> &freed, std::atomic<bool> &freedOnMainThread)
        : freed(&freed), freedOnMainThread(&freedOnMainThread) {}
    Payload(const Payload &) = delete;
    Payload &operator=(const Payload &) = delete;
    std::atomic<bool> *freed;
    std::atomic<bool> *freedOnMainThread;
    ~Payload() {
        freedOnMainThread->store(QThread::currentThread() == qApp->thread());
        freed->store(true);
    }
};

} // namespace

class WorkerAnswersTest : public QObject {
    Q_OBJECT

private slots:
    void answerIsTakenOnlyWhileCurrent_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("changedOnTheWay");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("freedOnMainThread");
        QTest::newRow("current") << "none" << false << true << true;
        QTest::newRow("newer request before") << "newer" << false << false << false;
        QTest::newRow("newer request on its way") << "newer" << true << false << false;
        QTest::newRow("dropped on its way (Stop)") << "drop" << true << false << false;
        QTest::newRow("receiver gone before") << "gone" << false << false << false;
        // The window is going: its queued events go with it.
        QTest::newRow("receiver gone on its way") << "gone" << true << false << true;
    }
    void answerIsTakenOnlyWhileCurrent() {
        QFETCH(QString, change);
        QFETCH(bool, changedOnTheWay);
        QFETCH(bool, taken);
        QFETCH(bool, freedOnMainThread);
        auto receiver = std::make_unique<QObject>();
        auto answers = std::make_unique<WorkerAnswers>(*receiver);
        const AnswerTicket ticket = answers->newRequest();
        const auto makeChange = [&] {
            if (change == "newer")
                answers->newRequest();
            else if (change == "drop")
                answers->dropAnswers();
            else if (change == "gone") {
                answers.reset();
                receiver.reset();
            }
        };
        if (!changedOnTheWay)
            makeChange();

        std::atomic<bool> freed{false};
        std::atomic<bool> freedOnMain{false};
        bool took = false;
        std::thread worker([&] {
            auto payload = std::make_shared<Payload>(freed, freedOnMain);
            ticket.answer([&took, payload] { took = payload != nullptr; });
        });
        worker.join();
        if (changedOnTheWay)
            makeChange();
        QCoreApplication::processEvents();
        QCOMPARE(took, taken);
        QTRY_VERIFY(freed.load());
        QCOMPARE(freedOnMain.load(), freedOnMainThread);
    }

    // What the work says through its ticket arrives before its result; the task is waited
    // for until the result is taken.
    void startedTaskAnswersInOrder() {
        QObject receiver;
        WorkerAnswers answers(receiver);
        QStringList heard;
        answers.start(
            [](const AnswerTicket &ticket) {
                ticket.answer([] {});
                return QString("result");
            },
            [&](const QString &result) { heard << result; });
        QVERIFY(answers.isWaiting());
        QTRY_COMPARE(heard, QStringList{"result"});
        QVERIFY(!answers.isWaiting());
    }

    // A newer task's result is the only one taken.
    void newerTaskReplacesTheOlder() {
        QObject receiver;
        WorkerAnswers answers(receiver);
        QStringList heard;
        std::atomic<bool> release{false};
        answers.start(
            [&](const AnswerTicket &) {
                while (!release.load())
                    std::this_thread::yield();
                return QString("older");
            },
            [&](const QString &result) { heard << result; });
        answers.start([](const AnswerTicket &) { return QString("newer"); },
                      [&](const QString &result) { heard << result; });
        release = true;
        QTRY_VERIFY(!answers.isWaiting());
        QTest::qWait(50);
        QCOMPARE(heard, QStringList{"newer"});
    }
};

QTEST_GUILESS_MAIN(WorkerAnswersTest)
#include "worker_answers_test.moc"
