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

struct ReportCase {
    std::int64_t lines;
    std::vector<int> reports;
};

std::ostream &operator<<(std::ostream &out, const ReportCase &c) {
    return out << c.lines << " lines";
}

// Every whole percentage from `first` to 100, once each.
std::vector<int> everyPercentFrom(int first) {
    std::vector<int> reports;
    for (int percent = first; percent <= 100; ++percent)
        reports.push_back(percent);
    return reports;
}

class ProgressReports : public testing::TestWithParam<ReportCase> {};

// The reporter skips work between changes; it must still report exactly the changes.
TEST_P(ProgressReports, reportEveryChangeOnce) {
    RecordingControl control;
    tally::ProgressReporter reporter(control, GetParam().lines);
    for (std::int64_t line = 1; line <= GetParam().lines; ++line)
        reporter.beforeLine(line);
    EXPECT_EQ(control.reports, GetParam().reports);
}

// With 100 lines or more the first line is 0 % where 1/n rounds to 0 (n from 200 on; 1/200 is
// 0.5, which goes to the even 0), and no percentage is skipped.
INSTANTIATE_TEST_SUITE_P(
    LineCounts, ProgressReports,
    testing::Values(ReportCase{1, {100}}, ReportCase{2, {50, 100}}, ReportCase{3, {33, 67, 100}},
                    ReportCase{7, {14, 29, 43, 57, 71, 86, 100}},
                    ReportCase{8, {12, 25, 38, 50, 62, 75, 88, 100}},
                    ReportCase{99,
                               [] {
                                   std::vector<int> reports = everyPercentFrom(1);
                                   // 50/99 is 50.505: 50 is skipped
                                   reports.erase(reports.begin() + 49);
                                   return reports;
                               }()},
                    ReportCase{100, everyPercentFrom(1)}, ReportCase{101, everyPercentFrom(1)},
                    ReportCase{199, everyPercentFrom(1)}, ReportCase{200, everyPercentFrom(0)},
                    ReportCase{201, everyPercentFrom(0)}, ReportCase{1000, everyPercentFrom(0)},
                    ReportCase{4099, everyPercentFrom(0)}));

// With 200 lines every other line is a tie: an even percentage is reached at its half (line
// 2p - 1), an odd one only at its whole (line 2p). A report one line late is wrong.
TEST(ProgressReporter, reportsOnTheLineWhereTheValueChanges) {
    struct LineControl : tally::RunControl {
        bool stopRequested() const override { return false; }
        void progress(int percent) override { reports.emplace_back(line, percent); }
        std::int64_t line = 0;
        std::vector<std::pair<std::int64_t, int>> reports;
    } control;
    tally::ProgressReporter reporter(control, 200);
    for (control.line = 1; control.line <= 200; ++control.line)
        reporter.beforeLine(control.line);
    std::vector<std::pair<std::int64_t, int>> expected{{1, 0}};
    for (int percent = 1; percent <= 100; ++percent)
        expected.emplace_back(percent % 2 == 0 ? 2 * percent - 1 : 2 * percent, percent);
    EXPECT_EQ(control.reports, expected);
}

} // namespace
