// The recovery copy of a 10-million-line text (about 160 MB) as the window keeps it offscreen:
// how long the editor stays read-only and how long the event loop is held, beside a plain
// write of the same bytes to the same folder (the baseline, measured in the same run).
#include "editor_view.h"
#include "generation_run.h"
#include "main_window.h"
#include "qt_benchmark_main.h"
#include "recovery_keeper.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>

#include <unistd.h>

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

// From an edit's copy to the copy on disk: the time the document is held read-only and the
// longest the event loop was kept from a 1 ms timer.
void BM_RecoveryCopy(benchmark::State &state) {
    QTemporaryDir folder;
    MainWindow window;
    window.show();
    window.keepRecoveryCopies(folder.path());
    auto *editor = window.findChild<EditorView *>(QStringLiteral("Editor"));
    editor->setBytes(tenMillionLines());
    RecoveryKeeper &keeper = *window.recoveryKeeper();
    qint64 longestHeld = 0;
    qint64 longestStall = 0;
    for (auto _ : state) {
        editor->append(QStringLiteral("x")); // an edit: the text is unsaved
        QElapsedTimer clock;
        QElapsedTimer sinceTick;
        qint64 heldUntil = -1;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestStall = std::max(longestStall, sinceTick.restart());
            if (heldUntil < 0 && !editor->isReadOnly())
                heldUntil = clock.elapsed();
        });
        QEventLoop waiting;
        QObject::connect(&keeper, &RecoveryKeeper::copyWritten, &waiting, &QEventLoop::quit);
        clock.start();
        sinceTick.start();
        ticker.start(1);
        keeper.writeNow();
        waiting.exec();
        longestHeld = std::max(longestHeld, heldUntil < 0 ? clock.elapsed() : heldUntil);
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(tenMillionLines().size()));
    state.counters["longest_read_only_ms"] = double(longestHeld);
    state.counters["longest_stall_ms"] = double(longestStall);
    state.counters["load"] = loadAverage();
}
BENCHMARK(BM_RecoveryCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv) {
    return runQtBenchmarks(argc, argv);
}
