#include "run_control.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RecordingControl : tally::RunControl {
    bool stopRequested() const override { return false; }
    void progress(int percent) override { reports.push_back(percent); }
    std::vector<int> reports;
};

TEST(RoundedPercent, halvesGoToTheEvenNeighbour) {
    EXPECT_EQ(tally::roundedPercent(1, 8), 12); // 12.5
    EXPECT_EQ(tally::roundedPercent(3, 8), 38); // 37.5
    EXPECT_EQ(tally::roundedPercent(5, 8), 62); // 62.5
    EXPECT_EQ(tally::roundedPercent(7, 8), 88); // 87.5
    EXPECT_EQ(tally::roundedPercent(2, 3), 67);
    EXPECT_EQ(tally::roundedPercent(0, 5), 0);
    EXPECT_EQ(tally::roundedPercent(1, 200), 0); // 0.5
    EXPECT_EQ(tally::roundedPercent(3, 200), 2); // 1.5
    EXPECT_EQ(tally::roundedPercent(2147483647, 2147483647), 100);
}

// The reporter skips work between changes; it must still report exactly the changes.
TEST(ProgressReporter, reportsEveryChangeOnceForAnyLineCount) {
    for (std::int64_t n : {1, 2, 3, 7, 8, 99, 100, 101, 199, 200, 201, 333, 1000, 4099}) {
        RecordingControl control;
        tally::ProgressReporter reporter(control, n);
        std::vector<int> expected;
        for (std::int64_t i = 1; i <= n; ++i) {
            reporter.beforeLine(i);
            const int percent = tally::roundedPercent(i, n);
            if (expected.empty() || expected.back() != percent)
                expected.push_back(percent);
        }
        EXPECT_EQ(control.reports, expected) << "n = " << n;
    }
}

TEST(ProgressReporter, generationLinesOfEight) {
    RecordingControl control;
    tally::ProgressReporter reporter(control, 8);
    for (int i = 1; i <= 8; ++i)
        reporter.beforeLine(i);
    EXPECT_EQ(control.reports, (std::vector<int>{12, 25, 38, 50, 62, 75, 88, 100}));
}

} // namespace
