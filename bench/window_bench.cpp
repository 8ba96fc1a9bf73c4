// The window offscreen: Generate of a million lines from the click to the summary, beside
// the editor's own time to take the same text, and how fast Stop returns the window to idle.
#include "editor_view.h"
#include "generation_run.h"
#include "main_window.h"
#include "operation_control.h"
#include "qt_benchmark_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace tally::app;

namespace {

// The pattern and line count feed both the untimed text built here and the window's Generate
// fields, so the editor benchmark and the Generate benchmark handle the same text.
const char *const kMillionLines = "pic<c:1|1000000,1[-,1,1,7]>.jpg";
const char *const kLineCount = "1000000";

const std::string &millionLineText() {
    // Built once, on the first call, from a static local; that call comes before
    // BM_EditorTakesMillionLines starts its timed loop, so generating the text is never timed.
    static const std::string text = [] {
        tally::NullRunControl control;
        return tally::runGeneration({kMillionLines, kLineCount}, control)->text();
    }();
    return text;
}

template <class T> T *find(MainWindow &window, const char *name) {
    return window.findChild<T *>(QString::fromLatin1(name));
}

// Spins the event loop until the window is idle; returns the longest time the loop was
// kept from a 1 ms timer meanwhile.
qint64 runUntilIdle(MainWindow &window) {
    QElapsedTimer sinceTick;
    sinceTick.start();
    qint64 longestStall = 0;
    QTimer ticker;
    // Each tick restarts sinceTick, so the gap between two consecutive ticks is how long the loop
    // went without serving the 1 ms timer.
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longestStall = std::max(longestStall, sinceTick.restart()); });
    ticker.start(1);
    while (window.operationControl().isBusy())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The time since the last tick also counts, so a stall that lasts until the run ends is still
    // reported.
    return std::max(longestStall, sinceTick.elapsed());
}

void BM_EditorTakesMillionLines(benchmark::State &state) {
    const std::string &text = millionLineText();
    EditorView editor;
    editor.resize(856, 300);
    editor.show();
    for (auto _ : state) {
        // Clearing the editor is left out of the timing, so each iteration measures setBytes into
        // an empty editor.
        state.PauseTiming();
        editor.setBytes({});
        state.ResumeTiming();
        editor.setBytes(text);
        // Processing events inside the timed part lets the editor handle any work posted by
        // setBytes.
        QCoreApplication::processEvents();
    }
    // Reads the line count after the last iteration, as a check that the whole text arrived.
    state.counters["lines"] = static_cast<double>(editor.lineCountOfList());
}
BENCHMARK(BM_EditorTakesMillionLines)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GenerateMillionLinesToSummary(benchmark::State &state) {
    MainWindow window;
    window.show();
    find<QLineEdit>(window, "Gen_eMainEdit")->setText(QString::fromLatin1(kMillionLines));
    find<QLineEdit>(window, "Gen_eCountString")->setText(QString::fromLatin1(kLineCount));
    auto *editor = find<EditorView>(window, "Editor");
    auto *generate = find<QAbstractButton>(window, "Gen_bGeneration");
    qint64 longestStall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor->setBytes({});
        QCoreApplication::processEvents();
        state.ResumeTiming();
        generate->click();
        // The timed span runs from the click until operationControl is no longer busy; the stall
        // is the worst over all iterations.
        longestStall = std::max(longestStall, runUntilIdle(window));
    }
    state.counters["lines"] = static_cast<double>(editor->lineCountOfList());
    state.counters["longest_stall_ms"] = static_cast<double>(longestStall);
    // The label is the bottom panel's text after the last run.
    state.SetLabel(find<QLabel>(window, "BottomPanel")->text().toStdString());
}
BENCHMARK(BM_GenerateMillionLinesToSummary)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the click on Stop until the window is idle, while a long run is under way.
void BM_StopDuringLongRun(benchmark::State &state) {
    MainWindow window;
    window.show();
    find<QLineEdit>(window, "Gen_eMainEdit")->setText(QStringLiteral("<c:1|9,1[+,1,1,1]>"));
    find<QLineEdit>(window, "Gen_eCountString")->setText(QStringLiteral("2000000000"));
    auto *generate = find<QAbstractButton>(window, "Gen_bGeneration");
    auto *stop = find<QAbstractButton>(window, "bStop");
    for (auto _ : state) {
        state.PauseTiming();
        // The start and the following 100 ms of event processing are untimed, so the worker is
        // already running when Stop is clicked.
        generate->click();
        QElapsedTimer running;
        running.start();
        while (running.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
        // Only the click is timed, and busy is checked right after it returns, so Stop must bring
        // the window back to idle inside its own handler.
        stop->click();
        if (window.operationControl().isBusy())
            state.SkipWithError("still busy after Stop");
    }
}
BENCHMARK(BM_StopDuringLongRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

int main(int argc, char **argv) {
    return runQtBenchmarks(argc, argv);
}
