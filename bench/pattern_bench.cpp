// Patterns beside plain text, streamed as the command line runs them. Each iteration runs the
// plain-text Replace of "Folder7" and a pattern Replace over the same 10,000,000 generated lines,
// so the counter `ratio` compares them under the same load; the patterns are one with a plain
// beginning, and two that begin with a character class, which no plain text announces (one
// that is the class alone, one that needs the engine behind it): the CPU time
// of this thread, which other work on a shared machine does not stretch (`load` is the 1-minute
// load average at the end). The nested repetition that makes backtracking engines take exponential
// time runs over 20,000 lines of 60 "a": it must take milliseconds.
#include "replace_operation.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// "d:/Pics/Folder7/file<i>.jpg" for i = 1 to count, made as they are read.
class PictureLines final : public tally::LineSource {
public:
    explicit PictureLines(std::int64_t count) : m_count(count) {}

    bool next(tally::SourceLine &line) override {
        if (m_index == m_count)
            return false;
        ++m_index;
        m_text = "d:/Pics/Folder7/file";
        m_text += std::to_string(m_index);
        m_text += ".jpg";
        line = {m_text, "\n"};
        return true;
    }

private:
    std::int64_t m_count;
    std::int64_t m_index = 0;
    std::string m_text;
};

// Lines of the same text, `count` times.
class SameLines final : public tally::LineSource {
public:
    SameLines(std::string text, std::int64_t count) : m_text(std::move(text)), m_count(count) {}

    bool next(tally::SourceLine &line) override {
        if (m_index++ == m_count)
            return false;
        line = {m_text, "\n"};
        return true;
    }

private:
    std::string m_text;
    std::int64_t m_count;
    std::int64_t m_index = 0;
};

class DroppingSink final : public tally::LineSink {
    void drain(std::string_view lines, std::int64_t) override {
        benchmark::DoNotOptimize(lines.data());
    }
};

double secondsOf(const tally::ReplaceParams &params, tally::LineSource &&input,
                 std::int64_t &replaced) {
    tally::NullRunControl control;
    DroppingSink sink;
    const double start = threadSeconds();
    replaced = tally::replaceLines(params, input, sink, control).value_or(-1);
    return threadSeconds() - start;
}

double loadAverage() {
    double load = 0;
    return getloadavg(&load, 1) == 1 ? load : -1;
}

void BM_ReplacePatternBesidePlain(benchmark::State &state, const char *searchPattern) {
    const std::int64_t lines = state.range(0);
    tally::ReplaceParams plain;
    plain.searchText = "Folder7";
    plain.counter.to = "2000000000";
    tally::ReplaceParams pattern = plain;
    pattern.searchText = searchPattern;
    pattern.regex = true;
    double plainSeconds = 0;
    double patternSeconds = 0;
    for (auto _ : state) {
        std::int64_t plainCount = 0;
        std::int64_t patternCount = 0;
        plainSeconds += secondsOf(plain, PictureLines(lines), plainCount);
        patternSeconds += secondsOf(pattern, PictureLines(lines), patternCount);
        if (plainCount != lines || patternCount != lines)
            state.SkipWithError("a line was not replaced");
    }
    state.counters["plain_s"] = plainSeconds / double(state.iterations());
    state.counters["pattern_s"] = patternSeconds / double(state.iterations());
    state.counters["ratio"] = patternSeconds / plainSeconds;
    state.counters["load"] = loadAverage();
    state.SetItemsProcessed(state.iterations() * lines * 2);
}

void BM_NestedRepetition(benchmark::State &state) {
    tally::ReplaceParams params;
    params.searchText = "(a*)*b";
    params.regex = true;
    for (auto _ : state) {
        std::int64_t replaced = 0;
        const double seconds =
            secondsOf(params, SameLines(std::string(60, 'a'), state.range(0)), replaced);
        state.SetIterationTime(seconds);
        if (replaced != 0)
            state.SkipWithError("the pattern matched");
    }
    state.counters["load"] = loadAverage();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK_CAPTURE(BM_ReplacePatternBesidePlain, plainBeginning, "Folder\\d")
    ->Arg(10'000'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplacePatternBesidePlain, leadingClass, "[0-9]+")
    ->Arg(10'000'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplacePatternBesidePlain, leadingClassAndMore, "[0-9]+/")
    ->Arg(10'000'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NestedRepetition)->Arg(20'000)->UseManualTime()->Unit(benchmark::kMillisecond);
