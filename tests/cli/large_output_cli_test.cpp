#include "cli_runner.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace {

// Output goes out in blocks of 64 KiB. These runs write many blocks of lines whose lengths
// vary, so that block ends fall inside lines, inside line breaks and between a line's pieces.
constexpr int kLines = 150000;

std::string letters(int length, int seed) {
    std::string text;
    for (int k = 0; k < length; ++k)
        text += static_cast<char>('a' + (seed + k) % 26);
    return text;
}

// Lines of 0 to 52 letters, every fifth ending in CRLF, the last one without a break.
struct VariedLine {
    std::string text;
    const char *lineBreak;
};

VariedLine variedLine(int index) {
    const char *lineBreak = index == kLines - 1 ? "" : index % 5 == 0 ? "\r\n" : "\n";
    return {letters(index * 7919 % 53, index), lineBreak};
}

std::string variedInput() {
    std::string text;
    for (int k = 0; k < kLines; ++k) {
        const VariedLine line = variedLine(k);
        text += line.text + line.lineBreak;
    }
    return text;
}

// The result of every line, its break as the input had it ("\n" for the last line).
std::string eachLine(const std::function<std::string(int)> &result) {
    std::string text;
    for (int k = 0; k < kLines; ++k) {
        const VariedLine line = variedLine(k);
        text += result(k) + (*line.lineBreak ? line.lineBreak : "\n");
    }
    return text;
}

struct LargeRun {
    const char *name;
    std::vector<std::string> args;
    std::string (*input)(); // standard input
    std::string (*expected)();
    const char *summary;
};

std::ostream &operator<<(std::ostream &out, const LargeRun &c) {
    return out << c.name;
}

std::string countedLines() {
    std::string text;
    for (int k = 1; k <= kLines; ++k) {
        text += 'x';
        text += std::to_string(k) + ' ' + letters((k - 1) % 7, 0) + '\n';
    }
    return text;
}

std::string insertedAtEnd() {
    int counter = 0;
    return eachLine([&](int k) {
        const std::string text = variedLine(k).text;
        return text.empty() ? text : text + "[" + std::to_string(++counter) + "]";
    });
}

// Every "a" becomes the next number, row after row.
std::string replacedEverywhere() {
    int counter = 0;
    return eachLine([&](int k) {
        std::string result;
        for (char c : variedLine(k).text)
            result += c == 'a' ? std::to_string(++counter) : std::string(1, c);
        return result;
    });
}

// Each line numbered in front, then renumbered from a million on.
std::string numberedInput() {
    std::string text;
    for (int k = 0; k < kLines; ++k) {
        const VariedLine line = variedLine(k);
        text += std::to_string(k + 1) + line.text + line.lineBreak;
    }
    return text;
}

std::string renumbered() {
    return eachLine([](int k) { return std::to_string(1000000 + k) + variedLine(k).text; });
}

std::string noInput() {
    return {};
}

// clang-format off
const LargeRun kLargeRuns[] = {
    {"generate",
     {"generate", "--count", std::to_string(kLines),
      "x<c:1|1000000,1[-,1,1,1]> <c:add(,a,ab,abc,abcd,abcde,abcdef)[+,1]>"},
     noInput, countedLines, "150000 - Generated"},
    {"insert", {"insert", "--position", "0", "--add", "--add-text", "[<s>]", "--to", "1000000"},
     variedInput, insertedAtEnd, "In all: 150000  Added: 147169"},
    {"replace", {"replace", "--search", "a", "--numbering", "row", "--to", "100000000"},
     variedInput, replacedEverywhere, "In all: 150000  Replaced: 149997"},
    {"update", {"update", "--find-to", "100000000", "--replace-from", "1000000", "--replace-to", "100000000"},
     numberedInput, renumbered, "In all: 150000  Replaced: 150000"},
};
// clang-format on

class LargeOutput : public testing::TestWithParam<LargeRun> {};

TEST_P(LargeOutput, isExactAcrossManyBlocks) {
    const LargeRun &c = GetParam();
    const CliResult result = runCli(c.args, c.input());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string expected = c.expected();
    ASSERT_GT(expected.size(), std::size_t{8} << 16);
    EXPECT_TRUE(result.out == expected)
        << "output differs, " << result.out.size() << " of " << expected.size() << " bytes";
    EXPECT_EQ(result.err, std::string(c.summary) + "\n");
}

// A device that takes fewer bytes than asked still gets every byte, in order.
TEST_P(LargeOutput, isExactThroughShortWrites) {
    const LargeRun &c = GetParam();
    CliStreams streams;
    streams.writeAtMost = 4093;
    const CliResult result = runCliWith(c.args, c.input(), streams);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.out == c.expected()) << "output differs, " << result.out.size() << " bytes";
    EXPECT_EQ(result.err, std::string(c.summary) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Commands, LargeOutput, testing::ValuesIn(kLargeRuns),
                         [](const auto &info) { return std::string(info.param.name); });

// Output that cannot be completed ends the run with status 1 and the system's reason, never
// with a summary; what did reach the file is the start of the result.
struct OutputFailure {
    const char *name;
    std::vector<std::string> args;
    CliStreams streams;
    const char *output; // the whole result; the file holds its first `written` bytes
    std::size_t written;
    const char *message;
};

std::ostream &operator<<(std::ostream &out, const OutputFailure &c) {
    return out << c.name;
}

class FailingOutput : public testing::TestWithParam<OutputFailure> {};

TEST_P(FailingOutput, endsTheRunWithTheReason) {
    const OutputFailure &c = GetParam();
    const CliResult result = runCliWith(c.args, "", c.streams);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, c.message);
    EXPECT_EQ(result.out, std::string(c.output).substr(0, c.written));
}

CliStreams closeFails(int error) {
    CliStreams streams;
    streams.closeErrno = error;
    return streams;
}

CliStreams fileSizeLimit(long bytes, long writeAtMost = 0) {
    CliStreams streams;
    streams.fileSizeLimit = bytes;
    streams.writeAtMost = writeAtMost;
    return streams;
}

// 6,000 bytes in one block: "000001\n" to "000857\n" and the first "0008".
const std::vector<std::string> kOneBlock{"generate", "--count", "1000", "<c:1|857,1[-,1,1,6]>"};
const char *const kTooLarge = "tallyline-cli: cannot write standard output: File too large\n";

std::string numbersOfSix(int count) {
    std::string text;
    for (int k = 1; k <= count; ++k) {
        const std::string digits = std::to_string(k);
        text += std::string(6 - digits.size(), '0') + digits + "\n";
    }
    return text;
}

const std::string kSixDigitNumbers = numbersOfSix(99999);

const OutputFailure kOutputFailures[] = {
    // Network file systems and quotas may report a failed write only when the file closes.
    {"closeReportsIoError", kOneBlock, closeFails(EIO), kSixDigitNumbers.c_str(), 857 * 7,
     "tallyline-cli: cannot write standard output: Input/output error\n"},
    {"closeReportsQuota", kOneBlock, closeFails(EDQUOT), kSixDigitNumbers.c_str(), 857 * 7,
     "tallyline-cli: cannot write standard output: Disk quota exceeded\n"},
    // The one write of a small result is cut short by the limit; the next one fails.
    {"oneBlockPastTheFileSizeLimit", kOneBlock, fileSizeLimit(4096), kSixDigitNumbers.c_str(), 4096,
     kTooLarge},
    {"manyBlocksPastTheFileSizeLimit",
     {"generate", "--count", "99999", "<c:1|99999,1[-,1,1,6]>"},
     fileSizeLimit(300000),
     kSixDigitNumbers.c_str(),
     300000,
     kTooLarge},
    {"shortWritesUpToTheFileSizeLimit",
     {"generate", "--count", "99999", "<c:1|99999,1[-,1,1,6]>"},
     fileSizeLimit(300000, 999),
     kSixDigitNumbers.c_str(),
     300000,
     kTooLarge},
};

INSTANTIATE_TEST_SUITE_P(Streams, FailingOutput, testing::ValuesIn(kOutputFailures),
                         [](const auto &info) { return std::string(info.param.name); });

// Linux closes the descriptor even when close is interrupted: nothing was lost.
TEST(FailingOutput, interruptedCloseIsNoFailure) {
    const CliResult result = runCliWith(kOneBlock, "", closeFails(EINTR));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, kSixDigitNumbers.substr(0, 857 * 7));
    EXPECT_EQ(result.err, "857 - Generated\n");
}

} // namespace
