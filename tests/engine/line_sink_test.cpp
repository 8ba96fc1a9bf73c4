#include "line_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps every drain apart, so a test sees where the blocks ended.
class RecordingSink final : public tally::LineSink {
public:
    explicit RecordingSink(std::size_t blockSize) : LineSink(blockSize) {}

    std::string joined() const {
        std::string text;
        for (const std::string &drain : drains)
            text += drain;
        return text;
    }

    std::vector<std::string> drains;
    std::int64_t countedLines = 0;

private:
    void drain(std::string_view lines, std::int64_t lineCount) override {
        drains.emplace_back(lines);
        countedLines += lineCount;
    }
};

// Lines of every length from 0 to 40, each built from up to three pieces, so that with any
// small block a line is being built, or has just been cut, when the block fills.
struct BuiltLines {
    std::string expected;
    std::int64_t count = 0;

    void build(tally::LineSink &sink) {
        for (int length = 0; length <= 40; ++length) {
            std::string line;
            for (int k = 0; k < length; ++k)
                line += static_cast<char>('a' + (length + k) % 26);
            const std::size_t third = line.size() / 3;
            sink.append(std::string_view(line).substr(0, third));
            sink.append(std::string_view(line).substr(third, third));
            // A piece that is taken back must not reach the output, wherever the block ended.
            sink.append("#####");
            sink.cutCurrentLine(2 * third);
            sink.append(std::string_view(line).substr(2 * third));
            const char *lineBreak = length % 3 == 0 ? "\r\n" : "\n";
            sink.endLine(lineBreak);
            expected += line + lineBreak;
            ++count;
        }
    }
};

class LineSinkBlocks : public testing::TestWithParam<std::size_t> {};

TEST_P(LineSinkBlocks, linesStraddlingBlockEndsComeOutWholeAndInOrder) {
    RecordingSink sink(GetParam());
    BuiltLines lines;
    lines.build(sink);
    sink.passLines("made\nelsewhere\n", 2);
    sink.endLine("\n");
    sink.flush();

    EXPECT_EQ(sink.joined(), lines.expected + "made\nelsewhere\n\n");
    EXPECT_EQ(sink.countedLines, lines.count + 3);
    EXPECT_EQ(sink.linesDrained(), lines.count + 3);
    for (const std::string &drain : sink.drains) {
        ASSERT_FALSE(drain.empty());
        EXPECT_EQ(drain.back(), '\n') << "a drain ended inside a line: " << drain;
    }
}

// 1 byte: every piece overflows; 7 and 16: lines and breaks end anywhere in a block; 64: most
// lines fit, the long ones do not.
INSTANTIATE_TEST_SUITE_P(Sizes, LineSinkBlocks, testing::Values(1, 7, 16, 64));

TEST(LineSink, countsLinesByTheirBreaksWhenAPieceHoldsSeveral) {
    RecordingSink sink(8);
    sink.countBreaksInText();
    sink.append("one\ntwo\nthree");
    sink.endLine("\n");
    sink.append("four\n");
    sink.endLine("\n");
    sink.flush();
    EXPECT_EQ(sink.joined(), "one\ntwo\nthree\nfour\n\n");
    EXPECT_EQ(sink.linesDrained(), 5);
}

} // namespace
