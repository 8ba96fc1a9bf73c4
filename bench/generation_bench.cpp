// Generation throughput; items/s is lines per second. The in-memory runs are the window's;
// the streamed one hands its lines through the sink's block and drops them, as the command
// line does with a file it writes.
#include "generation_run.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

std::string manyTagTemplate() {
    const int gaps[] = {12, 11, 15, 17, 17};
    std::string text;
    for (int group = 0; group < 6; ++group) {
        for (int k = 1; k <= 7; ++k) {
            const int startLine = group % 2 == 0 ? k : 8 - k;
            text += "<c:1|6,1[-," + std::to_string(startLine) + ",1,1]>";
        }
        if (group < 5)
            text.append(static_cast<std::size_t>(gaps[group]), ' ');
    }
    return text;
}

void generate(benchmark::State &state, const std::string &templateText, const char *count) {
    tally::GenerationParams params;
    params.templateText = templateText;
    params.lineCount = count;
    tally::NullRunControl control;
    std::size_t lines = 0;
    for (auto _ : state) {
        const auto result = tally::runGeneration(params, control);
        lines = result->lineCount();
        benchmark::DoNotOptimize(result->text().data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines));
}

class DroppingSink final : public tally::LineSink {
    void drain(std::string_view lines, std::int64_t) override {
        benchmark::DoNotOptimize(lines.data());
    }
};

void BM_OneCounterTenMillionStreamed(benchmark::State &state) {
    tally::GenerationParams params;
    params.templateText = "pic<c:1|10000000,1[+,1,1,8]>.jpg";
    params.lineCount = "10000000";
    tally::NullRunControl control;
    std::int64_t lines = 0;
    for (auto _ : state) {
        DroppingSink sink;
        tally::generateLines(params, control, sink);
        lines = sink.linesDrained();
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

double streamedSeconds(const char *templateText) {
    tally::GenerationParams params;
    params.templateText = templateText;
    params.lineCount = "10000000";
    tally::NullRunControl control;
    DroppingSink sink;
    const auto start = std::chrono::steady_clock::now();
    tally::generateLines(params, control, sink);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A date tag against a number tag over the same 10,000,000 streamed lines, side by side in
// each iteration so that both meet the same load; "date/number" is the ratio of their times.
void BM_DateAgainstNumberStreamed(benchmark::State &state) {
    double date = 0;
    double number = 0;
    for (auto _ : state) {
        number += streamedSeconds("pic<c:1|10000000,1[+,1,1,8]>.jpg");
        date += streamedSeconds("pic<c:date(2000-01-01|2999-12-31,1d)[+,1,1,]>.jpg");
    }
    state.counters["number_s"] = number / static_cast<double>(state.iterations());
    state.counters["date_s"] = date / static_cast<double>(state.iterations());
    state.counters["date/number"] = date / number;
}

// A date with a time and names, a formula and a growing step, each over 10,000,000 lines.
void BM_DateWithNamesTenMillionStreamed(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            streamedSeconds("<c:date(2026-01-01 00:00|2045-12-31 00:00,1min)[+,1,1,ddd d MMM "
                            "yyyy HH:mm]>"));
    state.SetItemsProcessed(state.iterations() * 10000000);
}

void BM_FormulaTenMillionStreamed(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(streamedSeconds("<c:expr(1|10000000,1;v*v+i)[+,1,1,1]>"));
    state.SetItemsProcessed(state.iterations() * 10000000);
}

void BM_OneCounterTenMillion(benchmark::State &state) {
    generate(state, "pic<c:1|10000000,1[+,1,1,8]>.jpg", "10000000");
}

// The same lines with the counter in hexadecimal, the other notations' path.
void BM_OneHexCounterTenMillion(benchmark::State &state) {
    generate(state, "pic<c:1|10000000,1[+,1,1,8x]>.jpg", "10000000");
}

void BM_FortyTwoTags(benchmark::State &state) {
    // All tags end after line 13, so a Repeat tag keeps the run going for the count.
    generate(state, manyTagTemplate() + "<c:1|9,1[+,1,1,1]>", "1000000");
}

void BM_ThreeLists(benchmark::State &state) {
    generate(state,
             "<c:add(a,b,c,d,а,б,в)[+,3]>   <c:add(x,-,z,e,y)[*,1]>   <c:add(6,5,4,2,4,0)[+,1]>",
             "10000000");
}

} // namespace

BENCHMARK(BM_OneCounterTenMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneHexCounterTenMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneCounterTenMillionStreamed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FortyTwoTags)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreeLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DateAgainstNumberStreamed)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DateWithNamesTenMillionStreamed)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FormulaTenMillionStreamed)->Unit(benchmark::kMillisecond)->Iterations(1);
