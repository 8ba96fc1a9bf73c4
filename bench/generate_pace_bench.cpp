// The command line's generate beside a plain C program writing the same bytes
// (bench/c_line_writer.c): each iteration runs both on 10,000,000 lines of
// 'pic<c:1|10000000,1[+,1,1,8]>.jpg' to /dev/null, one after the other, the first of the pair
// changing from iteration to iteration, and takes each process's CPU time (user + system) from
// the system. `ratio` is the median of the pairs' ratios, so that both sides of a pair meet the
// same load; `load` is the one-minute load average at the end. The goal is a ratio of 1.2 at most.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <limits.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char *kLines = "10000000";

std::string buildFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    const std::string self(path, static_cast<std::size_t>(length));
    return self.substr(0, self.rfind("/bench/"));
}

// CPU seconds of the program run to its end with its output to /dev/null; -1 when it failed.
double cpuSeconds(const std::vector<std::string> &command) {
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, STDOUT_FILENO) < 0 || dup2(null, STDERR_FILENO) < 0)
            _exit(127);
        std::vector<char *> arguments;
        for (const std::string &argument : command)
            arguments.push_back(const_cast<char *>(argument.c_str()));
        arguments.push_back(nullptr);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    if (child < 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    const auto seconds = [](const timeval &t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? -1 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double loadAverage() {
    double load = 0;
    return getloadavg(&load, 1) == 1 ? load : -1;
}

void BM_GenerateBesideCWriter(benchmark::State &state) {
    const std::string build = buildFolder();
    const std::vector<std::string> writer = {build + "/bench/c_line_writer", kLines};
    const std::vector<std::string> generate = {build + "/cli/tallyline-cli", "generate", "--count",
                                               kLines, "pic<c:1|10000000,1[+,1,1,8]>.jpg"};
    std::vector<double> writerSeconds;
    std::vector<double> generateSeconds;
    std::vector<double> ratios;
    for (auto _ : state) {
        const bool writerFirst = writerSeconds.size() % 2 == 0;
        const double first = cpuSeconds(writerFirst ? writer : generate);
        const double second = cpuSeconds(writerFirst ? generate : writer);
        const double writerCpu = writerFirst ? first : second;
        const double generateCpu = writerFirst ? second : first;
        if (writerCpu <= 0 || generateCpu < 0) {
            state.SkipWithError("a program failed (build tallyline-cli and c_line_writer)");
            return;
        }
        writerSeconds.push_back(writerCpu);
        generateSeconds.push_back(generateCpu);
        ratios.push_back(generateCpu / writerCpu);
    }
    state.counters["writer_cpu_s"] = median(writerSeconds);
    state.counters["generate_cpu_s"] = median(generateSeconds);
    state.counters["ratio"] = median(ratios);
    state.counters["load"] = loadAverage();
}

} // namespace

BENCHMARK(BM_GenerateBesideCWriter)->Iterations(15)->Unit(benchmark::kMillisecond)->UseRealTime();
