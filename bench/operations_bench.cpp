// Line operations: each on 100,000 and 1,000,000 lines, and Replace and Update numbering one
// line in a row with 100,000 and 1,000,000 matches; 10× the size should take about 10× the
// time. items/s is lines per second, or matches per second for the one-line cases.
#include "insert_operation.h"
#include "replace_operation.h"
#include "update_operation.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using tally::LineText;

// "d:/Pics/Folder7/file<i>.jpg" for i = 1, 2, ...: text around a numbering, as users keep it.
LineText pictureLines(std::int64_t count) {
    // The input is built once, outside the timed loop, so only the operation is measured.
    LineText lines;
    for (std::int64_t i = 1; i <= count; ++i)
        lines.appendLine("d:/Pics/Folder7/file" + std::to_string(i) + ".jpg");
    return lines;
}

// Runs the operation on the same input in each iteration; `items` is what items/s counts, either
// lines or matches.
template <typename Run>
void measure(benchmark::State &state, const LineText &input, std::int64_t items, Run run) {
    // One NullRunControl is made here and shared by every iteration.
    tally::NullRunControl control;
    for (auto _ : state) {
        const auto result = run(input, control);
        // Reading the result's text keeps the compiler from dropping the run.
        benchmark::DoNotOptimize(result->lines.text().data());
    }
    // For example, 1,000,000 items over 4 iterations reports 4,000,000 items processed.
    state.SetItemsProcessed(state.iterations() * items);
}

void BM_Insert(benchmark::State &state) {
    // state.range(0) is the Arg registered below, 100,000 or 1,000,000, and serves as both the
    // line count and the item count.
    const LineText input = pictureLines(state.range(0));
    tally::InsertParams params;
    params.afterText = "/file";
    params.addEnabled = true;
    params.addText = "<s>_";
    // The counter's `to` is set far past 1,000,000, the largest run here.
    params.counter.to = "2000000000";
    measure(state, input, state.range(0), [&](const LineText &lines, tally::RunControl &c) {
        return tally::runInsert(params, lines, c);
    });
}

void BM_Replace(benchmark::State &state) {
    const LineText input = pictureLines(state.range(0));
    tally::ReplaceParams params;
    params.searchText = "Folder7";
    params.counter.to = "2000000000";
    measure(state, input, state.range(0), [&](const LineText &lines, tally::RunControl &c) {
        return tally::runReplace(params, lines, c);
    });
}

void BM_Update(benchmark::State &state) {
    const LineText input = pictureLines(state.range(0));
    tally::UpdateParams params;
    params.afterText = "file<c!>.jpg";
    params.find.to = "2000000000";
    // The first field is the line count as text, "100000" for the smaller run; the other five
    // fields are passed as they stand.
    params.replace = {std::to_string(state.range(0)),  "1", "1",
                      tally::CounterEndMode::NoRepeat, "1", "1"};
    measure(state, input, state.range(0), [&](const LineText &lines, tally::RunControl &c) {
        return tally::runUpdate(params, lines, c);
    });
}

// Any number behind the after text, renumbered from 1: the edited-list case.
void BM_UpdateAnyNumber(benchmark::State &state) {
    const LineText input = pictureLines(state.range(0));
    tally::UpdateParams params;
    params.findAny = true;
    params.afterText = "/file";
    // Only two fields are given here, "1" and "2000000000".
    params.replace = {"1", "2000000000"};
    measure(state, input, state.range(0), [&](const LineText &lines, tally::RunControl &c) {
        return tally::runUpdate(params, lines, c);
    });
}

void BM_ReplaceInRowOneLine(benchmark::State &state) {
    std::string line;
    // One line of range(0) copies of "ab ": 100,000 copies give 300,000 characters and 100,000
    // occurrences of "ab", which are the items counted.
    for (std::int64_t i = 0; i < state.range(0); ++i)
        line += "ab ";
    LineText input;
    input.appendLine(line);
    tally::ReplaceParams params;
    params.searchText = "ab";
    params.counter.to = "2000000000";
    params.numbering = tally::NumberingMode::InRow;
    measure(state, input, state.range(0), [&](const LineText &lines, tally::RunControl &c) {
        return tally::runReplace(params, lines, c);
    });
}

void BM_UpdateInRowOneLine(benchmark::State &state) {
    std::string line;
    // The numbers 1 to N, each followed by a space, so N = 3 gives "1 2 3 "; the N numbers are the
    // items counted.
    for (std::int64_t i = 1; i <= state.range(0); ++i)
        line += std::to_string(i) + " ";
    LineText input;
    input.appendLine(line);
    tally::UpdateParams params;
    params.find.to = "2000000000";
    params.replace = {std::to_string(state.range(0)),  "1", "1",
                      tally::CounterEndMode::NoRepeat, "1", "1"};
    params.numbering = tally::NumberingMode::InRow;
    measure(state, input, state.range(0), [&](const LineText &lines, tally::RunControl &c) {
        return tally::runUpdate(params, lines, c);
    });
}

} // namespace

// Every case is registered with the same two sizes and reports its times in milliseconds.
BENCHMARK(BM_Insert)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Replace)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Update)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateAnyNumber)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceInRowOneLine)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateInRowOneLine)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
