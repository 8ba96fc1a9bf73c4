// The preview's own cost with ten million lines in the editor: what a keystroke costs the
// interface thread (the capture of the editor's first lines) and what the worker spends on the
// preview of each operation and of a ten-million-line Generate.
#include "editor_prefix.h"
#include "editor_view.h"
#include "generation_run.h"
#include "preview_computation.h"
#include "qt_benchmark_main.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

using namespace tally::app;

namespace {

const char *const kTenMillionLines = "d:/Pics/Folder<c:1|10000000,1[-,1,1,8]>/file.jpg";

EditorView &tenMillionLineEditor() {
    static const std::unique_ptr<EditorView> editor = [] {
        auto view = std::make_unique<EditorView>();
        tally::NullRunControl control;
        view->setBytes(tally::runGeneration({kTenMillionLines, "10000000"}, control)->text());
        return view;
    }();
    return *editor;
}

const std::atomic<bool> kNotCancelled{false};

void BM_CaptureTheEditorsFirstLines(benchmark::State &state) {
    EditorView &editor = tenMillionLineEditor();
    EditorPrefix prefix;
    for (auto _ : state) {
        prefix = editorPrefix(editor, kPreviewScannedLines, kPreviewScannedBytes);
        benchmark::DoNotOptimize(prefix.text.data());
    }
    state.counters["editor_lines"] = double(editor.lineCountOfList());
    state.counters["captured_bytes"] = double(prefix.text.size());
}
BENCHMARK(BM_CaptureTheEditorsFirstLines)->Unit(benchmark::kMillisecond);

template <class Params> void previewOf(benchmark::State &state, Params params) {
    const EditorPrefix prefix =
        editorPrefix(tenMillionLineEditor(), kPreviewScannedLines, kPreviewScannedBytes);
    const PreviewRequest request{params, prefix.text, prefix.wholeText};
    for (auto _ : state) {
        PreviewResult result = computePreview(request, kNotCancelled);
        benchmark::DoNotOptimize(result.changes.data());
    }
}

void BM_PreviewInsert(benchmark::State &state) {
    tally::InsertParams params;
    params.afterText = "/file";
    params.addEnabled = true;
    previewOf(state, params);
}
BENCHMARK(BM_PreviewInsert)->Unit(benchmark::kMillisecond);

void BM_PreviewReplaceNothingFound(benchmark::State &state) {
    tally::ReplaceParams params;
    params.searchText = "absent";
    previewOf(state, params);
}
BENCHMARK(BM_PreviewReplaceNothingFound)->Unit(benchmark::kMillisecond);

void BM_PreviewUpdate(benchmark::State &state) {
    tally::UpdateParams params;
    params.afterText = "Folder";
    previewOf(state, params);
}
BENCHMARK(BM_PreviewUpdate)->Unit(benchmark::kMillisecond);

// A ten-million-line Generate: counted from its tags at once, beside its first lines; and
// with a list that may leave lines empty, which only a run can count, so the preview gives a
// bound within its budget. The second one's time is the budget the first one no longer spends.
void BM_PreviewGenerateTenMillion(benchmark::State &state, const char *templateText) {
    const tally::GenerationParams params{templateText, "10000000"};
    PreviewResult result;
    for (auto _ : state) {
        result = computePreview({params, {}, true}, kNotCancelled);
        benchmark::DoNotOptimize(result.lines.data());
    }
    state.counters["line_count"] = double(result.lineCount);
    state.counters["exact"] = result.lineCountExact ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_PreviewGenerateTenMillion, countedFromItsTags, kTenMillionLines)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewGenerateTenMillion, boundWithinTheBudget, "<c:add(pic,,jpg)[+,1]>")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return runQtBenchmarks(argc, argv);
}
