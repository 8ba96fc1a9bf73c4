#include "cli_runner.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kClearLine = "\r\033[K";

// Long enough for several redraws, 200 ms apart, while its lines go to /dev/null.
constexpr const char *kLineCount = "40000000";
const std::vector<std::string> kLongRun{"generate", "--count", kLineCount,
                                        "line <c:1|1000000000,1[-,1,1,1]>"};
const std::string kSummary = std::string(kLineCount) + " - Generated\n";

// What standard error holds between one clearing of the line and the next.
std::vector<std::string> piecesBetweenClears(const std::string &text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t clear; (clear = text.find(kClearLine, start)) != std::string::npos;
         start = clear + kClearLine.size())
        pieces.push_back(text.substr(start, clear - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

TEST(ProgressDisplay, onATerminalRisesAndIsWipedBeforeTheSummary) {
    const CliResult result = runCliShowingProgress(kLongRun, ErrorStream::Terminal);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> pieces = piecesBetweenClears(result.err);
    // Each drawing starts by clearing the line, and the last clearing wipes the display.
    ASSERT_GE(pieces.size(), 3u) << result.err;
    EXPECT_EQ(pieces.front(), "");
    EXPECT_EQ(pieces.back(), kSummary);

    const std::regex drawing(R"(\s*(\d+)%  (\d+) lines)");
    long long lastPercent = 0, lastLines = 0;
    for (std::size_t k = 1; k + 1 < pieces.size(); ++k) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(pieces[k], match, drawing)) << pieces[k];
        const long long percent = std::stoll(match[1]), lines = std::stoll(match[2]);
        EXPECT_GE(percent, lastPercent) << pieces[k];
        EXPECT_LE(percent, 100) << pieces[k];
        EXPECT_GE(lines, lastLines) << pieces[k];
        lastPercent = percent;
        lastLines = lines;
    }
}

TEST(ProgressDisplay, neverInAPipe) {
    const CliResult result = runCliShowingProgress(kLongRun, ErrorStream::Pipe);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, kSummary);
}

} // namespace
