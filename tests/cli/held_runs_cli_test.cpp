// A run with a field that is bad but may never be needed waits for its end before any line
// goes out, in a temporary file rather than in memory (the memory is measured by the
// benchmarks): the lines come out whole, and a failure leaves standard output empty.
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

struct HeldCase {
    const char *name;
    std::vector<std::string> args;
    std::string input;
    std::optional<std::string> temporaryFolder; // TMPDIR
    int exitCode;
    std::string out;
    std::string err;
};

std::ostream &operator<<(std::ostream &out, const HeldCase &c) {
    return out << c.name;
}

class HeldRuns : public testing::TestWithParam<HeldCase> {};

TEST_P(HeldRuns, passTheirLinesOnOnlyWhenTheyEnd) {
    const HeldCase &c = GetParam();
    const char *previous = std::getenv("TMPDIR");
    const std::optional<std::string> kept =
        previous ? std::optional<std::string>(previous) : std::nullopt;
    if (c.temporaryFolder)
        setenv("TMPDIR", c.temporaryFolder->c_str(), 1);
    const CliResult result = runCli(c.args, c.input);
    if (kept)
        setenv("TMPDIR", kept->c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
}

// clang-format off
const HeldCase kHeldCases[] = {
    {"updateThatFindsNoPlace", {"update", "--after", "NOMATCH", "--find-step", "x"}, "1\n2\n", std::nullopt,
     0, "1\n2\n", "In all: 2  Replaced: 0\n"},
    {"generateThatNeverReachesTheBadTag", {"generate", "--count", "3", "<c:1|3,1[-,1,1,1]> <c:1|2,z[-,99,1,1]>"}, "", std::nullopt,
     0, "1 \n2 \n3 \n", "3 - Generated\n"},
    {"failureLeavesNothing", {"update", "--find-step", "x"}, "1\n2\n", std::nullopt,
     2, "", "tallyline-cli: find step: \"x\" is not a whole number\n"},
    {"noTemporaryFolder", {"update", "--after", "NOMATCH", "--find-step", "x"}, "1\n", std::string("/nonexistent"),
     1, "", "tallyline-cli: cannot make the temporary file that holds the result in /nonexistent: No such file or directory\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Streams, HeldRuns, testing::ValuesIn(kHeldCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
