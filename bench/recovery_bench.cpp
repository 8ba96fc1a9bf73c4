// The recovery copy of a 10-million-line text (about 160 MB) as the window keeps it offscreen,
// a journal of the edits: how long keys wait and how soon an edit is on the disk, beside a
// plain write of the whole text to the same folder (what each copy cost before). Run it idle
// and under `stress-ng --cpu 2 --vm 1`; each row gives the load it ran at.
#include "editor_view.h"
#include "file_actions.h"
#include "generation_run.h"
#include "main_window.h"
#include "operation_control.h"
#include "operation_workers.h"
#include "qt_benchmark_main.h"
#include "recovery_keeper.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <mutex>
#include <vector>

#include <unistd.h>

using namespace tally::app;

namespace {

const std::string &tenMillionLines() {
    static const std::string text = [] {
        tally::NullRunControl control;
        return tally::runGeneration({"pic<c:1|10000000,1[-,1,1,8]>.jpg", "10000000"}, control)
            ->text();
    }();
    return text;
}

double loadAverage() {
    std::ifstream loadavg("/proc/loadavg");
    double load = 0;
    loadavg >> load;
    return load;
}

// The baseline: the same bytes written to a new file and flushed, nothing else.
void BM_PlainWrite(benchmark::State &state) {
    const std::string &text = tenMillionLines();
    QTemporaryDir folder;
    for (auto _ : state) {
        QFile file(folder.filePath("plain"));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.flush() ||
            ::fsync(file.handle()) != 0)
            state.SkipWithError("plain write failed");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void sendKey(EditorView &editor, char key) {
    const QString text(QLatin1Char{key});
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&editor, &press);
    QCoreApplication::sendEvent(&editor, &release);
}

bool waitFor(const std::function<bool()> &done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// The 10-million-line text the way a user gets it: opened from a file (the file is the
// journal's base) or made by a Generate run (its worker writes the base as it fills).
bool showTenMillionLines(MainWindow &window, const QTemporaryDir &folder, bool fromRun) {
    if (fromRun) {
        window.operationControl().start(Operation::Generate, [](RunInput) {
            return std::make_unique<GenerateWorker>(
                tally::GenerationParams{"pic<c:1|10000000,1[-,1,1,8]>.jpg", "10000000"});
        });
        return waitFor([&] { return !window.operationControl().isBusy(); }, 300000);
    }
    const QString file = folder.filePath("ten-million-lines.txt");
    QFile out(file);
    const std::string &text = tenMillionLines();
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(text.data(), qint64(text.size())) != qint64(text.size()))
        return false;
    out.close();
    bool opened = false;
    QObject::connect(&window.fileActions(), &FileActions::openFinished,
                     [&](bool ok) { opened = ok; });
    window.fileActions().openFile(file);
    return waitFor([&] { return opened; }, 300000);
}

// Keys typed every 20 ms on a 10-million-line text whose recovery copy is a journal: the
// longest a key took to go in, the longest the event loop was kept from a 1 ms timer, and the
// longest from a key to its edit being flushed to the disk. Arg 0: an opened file, 1: a run's
// result, 2: an opened file without recovery copies (what the machine's load alone costs).
void BM_TypingWithJournal(benchmark::State &state) {
    QTemporaryDir folder;
    MainWindow window;
    window.show();
    const bool kept = state.range(0) != 2;
    if (kept)
        window.keepRecoveryCopies(folder.filePath("recovery"));
    if (!showTenMillionLines(window, folder, state.range(0) == 1)) {
        state.SkipWithError("the text did not come");
        return;
    }
    auto *editor = window.findChild<EditorView *>(QStringLiteral("Editor"));
    editor->setFocus();
    // Typing at the start, not over the whole text a run leaves selected.
    editor->SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, 0UL);
    // A first key names the journal the copy; the measured keys then only add edits.
    bool written = !kept;
    if (kept)
        QObject::connect(window.recoveryKeeper(), &RecoveryKeeper::copyWritten,
                         [&] { written = true; });
    sendKey(*editor, 'x');
    const StepJournals::Writer journal = kept ? window.recoveryKeeper()->shownJournal() : nullptr;
    if (!waitFor([&] { return written; }, 300000) || (kept && !journal)) {
        state.SkipWithError("no copy");
        return;
    }
    QElapsedTimer clock;
    clock.start();
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, qint64>> batches; // records on the disk, when
    std::uint64_t before = 0;
    if (journal) {
        journal->setOnBatch([&](std::uint64_t upTo, const std::string &) {
            const std::lock_guard lock(mutex);
            batches.emplace_back(upTo, clock.nsecsElapsed());
        });
        journal->flush();
        before = journal->recordsOnDisk();
    }
    constexpr int kKeys = 100;
    qint64 longestKey = 0;
    qint64 longestStall = 0;
    qint64 longestToDisk = 0;
    for (auto _ : state) {
        std::vector<qint64> sentAt;
        QElapsedTimer sinceTick;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout,
                         [&] { longestStall = std::max(longestStall, sinceTick.restart()); });
        QEventLoop typing;
        QTimer keys;
        QObject::connect(&keys, &QTimer::timeout, [&] {
            const qint64 sent = clock.nsecsElapsed();
            sendKey(*editor, 'y');
            longestKey = std::max(longestKey, clock.nsecsElapsed() - sent);
            sentAt.push_back(sent);
            if (sentAt.size() == kKeys)
                typing.quit();
        });
        sinceTick.start();
        ticker.start(1);
        keys.start(20);
        typing.exec();
        if (journal)
            journal->flush();
        const std::lock_guard lock(mutex);
        for (std::size_t key = 0; key < sentAt.size(); ++key) {
            const auto onDisk =
                std::find_if(batches.begin(), batches.end(),
                             [&](const auto &batch) { return batch.first >= before + key + 1; });
            if (onDisk != batches.end())
                longestToDisk = std::max(longestToDisk, onDisk->second - sentAt[key]);
        }
        before += sentAt.size();
    }
    if (journal)
        journal->setOnBatch({});
    state.counters["longest_key_ms"] = double(longestKey) / 1e6;
    state.counters["longest_stall_ms"] = double(longestStall);
    state.counters["longest_edit_to_disk_ms"] = double(longestToDisk) / 1e6;
    state.counters["load"] = loadAverage();
}
BENCHMARK(BM_TypingWithJournal)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

int main(int argc, char **argv) {
    return runQtBenchmarks(argc, argv);
}
