#include "fd_line_reader.h"
#include "fd_line_writer.h"
#include "line_text.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The window's text and the command line's stream split a text into the same lines, also
// when a line or its CR LF falls across the blocks the stream is read in.
struct SplitCase {
    const char *name;
    const char *text;
    std::vector<std::string> lines; // each line's text and the break its result ends with
};

std::ostream &operator<<(std::ostream &out, const SplitCase &c) {
    return out << c.name;
}

std::vector<std::string> readAll(tally::LineSource &source) {
    std::vector<std::string> lines;
    for (tally::SourceLine line; source.next(line);)
        lines.push_back(std::string(line.text) + "|" + std::string(line.lineBreak));
    return lines;
}

int memoryFile(const std::string &contents) {
    const int fd = memfd_create("lines", 0);
    EXPECT_EQ(write(fd, contents.data(), contents.size()), static_cast<ssize_t>(contents.size()));
    lseek(fd, 0, SEEK_SET);
    return fd;
}

class LineSplitting : public testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitting, windowTextAndStreamAgree) {
    const SplitCase &c = GetParam();
    const tally::LineText text = tally::LineText::fromText(c.text);
    tally::LineTextSource window(text);
    EXPECT_EQ(readAll(window), c.lines);
    EXPECT_EQ(text.lineCount(), c.lines.size());
    for (std::size_t block = 1; block <= 5; ++block) {
        const int fd = memoryFile(c.text);
        tally::cli::FdLineReader stream(fd, block);
        EXPECT_EQ(readAll(stream), c.lines) << "block " << block;
        close(fd);
    }
}

// clang-format off
const SplitCase kSplitCases[] = {
    {"empty", "", {}},
    {"finalBreakStartsNoLine", "a\nb\n", {"a|\n", "b|\n"}},
    {"lastLineWithoutBreak", "a\nbc", {"a|\n", "bc|\n"}},
    {"crlfIsTheBreak", "ab\r\ncd\r\n", {"ab|\r\n", "cd|\r\n"}},
    {"emptyCrlfLines", "\r\n\r\n", {"|\r\n", "|\r\n"}},
    {"onlyTheLastCrGoes", "a\r\r\n", {"a\r|\r\n"}},
    {"crWithoutLfIsText", "a\rb\nc\r", {"a\rb|\n", "c\r|\n"}},
    {"lastLineTakesTheCrlfBeforeIt", "a\r\nbc", {"a|\r\n", "bc|\r\n"}},
    {"lastLinesLoneCrIsText", "a\r\nb\r", {"a|\r\n", "b\r|\r\n"}},
    {"lastLineTakesTheLastBreak", "a\r\nb\nc", {"a|\r\n", "b|\n", "c|\n"}},
    {"emptyLines", "\n\n", {"|\n", "|\n"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Texts, LineSplitting, testing::ValuesIn(kSplitCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A line longer than the writer's block stays whole until it ends, so characters can still be
// taken back from it.
TEST(FdLineWriter, keepsALongLineWholeUntilItEnds) {
    const int fd = memoryFile("");
    tally::cli::FdLineWriter writer(fd, 4);
    writer.append("ab");
    writer.endLine("\n");
    writer.append("cdefghij");
    writer.cutCurrentLine(3);
    writer.append("xy");
    writer.endLine("\r\n");
    writer.flush();
    EXPECT_EQ(writer.linesDrained(), 2);
    std::string written(32, '\0');
    lseek(fd, 0, SEEK_SET);
    written.resize(static_cast<std::size_t>(read(fd, written.data(), written.size())));
    EXPECT_EQ(written, "ab\ncdexy\r\n");
    close(fd);
}

} // namespace
