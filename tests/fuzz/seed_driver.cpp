// Runs a harness without libFuzzer, so that the release suite catches a failing seed: every
// seed of a corpus folder as it is, then a fixed number of variations of the seeds made with a
// fixed random sequence (the same runs every time). An input that fails is left in
// `<harness>.failed` in the working folder.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

using Input = std::vector<std::uint8_t>;

const Input *g_current = nullptr;
const char *g_failedPath = nullptr;

// Only async-signal-safe calls: the input is written out and the signal goes on.
void keepFailedInput(int signal) {
    if (g_current && g_failedPath) {
        const int fd = open(g_failedPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t written =
                write(fd, g_current->data(), g_current->size());
            close(fd);
        }
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::vector<Input> readSeeds(const std::filesystem::path &folder) {
    std::vector<std::filesystem::path> paths;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<Input> seeds;
    for (const auto &path : paths) {
        std::ifstream file(path, std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return seeds;
}

// The bytes that mean something to the harnesses: field and line separators, tag syntax,
// signs and digits, and the start of a two-byte character.
constexpr char kTokens[] = "\t\n\r<>|,[]()-+*:0123456789axXbrRs \xD0";

class Mutator {
public:
    Input vary(const std::vector<Input> &seeds) {
        Input input = seeds[pick(seeds.size())];
        const std::size_t changes = 1 + pick(4);
        for (std::size_t k = 0; k < changes; ++k)
            change(input, seeds);
        return input;
    }

private:
    std::size_t pick(std::size_t below) {
        return below == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, below - 1)(m_random);
    }
    std::uint8_t token() { return static_cast<std::uint8_t>(kTokens[pick(sizeof kTokens - 1)]); }

    void change(Input &input, const std::vector<Input> &seeds) {
        const std::size_t at = pick(input.size() + 1);
        switch (pick(5)) {
        case 0: // replace a byte
            if (at < input.size())
                input[at] = token();
            break;
        case 1: // insert a byte
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), token());
            break;
        case 2: // drop a stretch
            input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                        input.begin() +
                            static_cast<std::ptrdiff_t>(std::min(input.size(), at + 1 + pick(8))));
            break;
        case 3: { // repeat a stretch
            const std::size_t length = std::min(input.size() - at, 1 + pick(16));
            const Input stretch(input.begin() + static_cast<std::ptrdiff_t>(at),
                                input.begin() + static_cast<std::ptrdiff_t>(at + length));
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), stretch.begin(),
                         stretch.end());
            break;
        }
        default: { // splice in the end of another seed
            const Input &other = seeds[pick(seeds.size())];
            input.resize(at);
            const std::size_t from = pick(other.size() + 1);
            input.insert(input.end(), other.begin() + static_cast<std::ptrdiff_t>(from),
                         other.end());
            break;
        }
        }
    }

    std::mt19937_64 m_random{20261213};
};

void runOne(const Input &input) {
    g_current = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER RUNS FAILED_INPUT_FILE\n", argv[0]);
        return 64;
    }
    g_failedPath = argv[3];
    for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, keepFailedInput);
    const std::vector<Input> seeds = readSeeds(argv[1]);
    if (seeds.empty()) {
        std::fprintf(stderr, "no seeds in %s\n", argv[1]);
        return 1;
    }
    for (const Input &seed : seeds)
        runOne(seed);
    Mutator mutator;
    const long runs = std::atol(argv[2]);
    for (long k = 0; k < runs; ++k)
        runOne(mutator.vary(seeds));
    std::printf("%zu seeds and %ld variations passed\n", seeds.size(), runs);
    return 0;
}
