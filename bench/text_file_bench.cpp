// Opening and saving a 160 MB text file, the size the window must take without freezing: a
// UTF-8 file (read and validated), a Windows-1251 file (read, found invalid, decoded), the
// same characters as UTF-16LE with its mark (decoded in blocks; at most twice UTF-8's time)
// and the saves back. bytes/s is the file's size per second; the file sits in the page cache.
#include "text_file_reader.h"
#include "text_file_writer.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tally::files;

constexpr std::size_t kFileBytes = std::size_t{160} << 20;

// Lines like "d:/Pics/Папка7/file123.jpg\r\n" up to the size; Cyrillic in either encoding.
std::string pictureLines(const std::string &folder) {
    std::string text;
    text.reserve(kFileBytes + 64);
    for (int i = 1; text.size() < kFileBytes; ++i)
        text += "d:/Pics/" + folder + "7/file" + std::to_string(i) + ".jpg\r\n";
    return text;
}

const std::string kUtf8Folder = "\xd0\x9f\xd0\xb0\xd0\xbf\xd0\xba\xd0\xb0"; // Папка
const std::string k1251Folder = "\xcf\xe0\xef\xea\xe0";

struct TextFile {
    explicit TextFile(const std::string &bytes) : path(dir.filePath("text.txt")) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            throw std::runtime_error("cannot write the benchmark's file");
    }
    QTemporaryDir dir;
    QString path;
};

void BM_Open(benchmark::State &state, const std::string &folder) {
    const std::string bytes = pictureLines(folder);
    const TextFile file(bytes);
    for (auto _ : state) {
        const ReadResult read = readTextFile(file.path);
        if (!read.ok())
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(read.text.utf8.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

// The UTF-8 file's characters as UTF-16LE with its mark: the same number of characters.
std::string utf16Lines() {
    const std::string utf8 = pictureLines(kUtf8Folder);
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    std::string bytes = "\xff\xfe";
    bytes.append(reinterpret_cast<const char *>(text.utf16()), std::size_t(text.size()) * 2);
    return bytes;
}

void BM_OpenUtf16(benchmark::State &state) {
    const TextFile file(utf16Lines());
    for (auto _ : state) {
        const ReadResult read = readTextFile(file.path);
        if (!read.ok() || read.text.format.encoding != TextEncoding::Utf16Le)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(read.text.utf8.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Save(benchmark::State &state, const std::string &folder, const TextFormat &encoding) {
    const std::string bytes = pictureLines(folder);
    const TextFile file(bytes);
    const QByteArray utf8 = readTextFile(file.path).text.utf8;
    for (auto _ : state) {
        if (writeTextFile(file.path, utf8, encoding))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

BENCHMARK_CAPTURE(BM_Open, utf8, kUtf8Folder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Open, windows1251, k1251Folder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenUtf16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Save, utf16le, kUtf8Folder, TextFormat(TextEncoding::Utf16Le, true))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Save, utf8, kUtf8Folder, TextEncoding::Utf8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Save, windows1251, k1251Folder, TextEncoding::Windows1251)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
