#pragma once

#include "run_control.h"

#include <vector>

// Records the progress reports and asks for a stop from a given stop check on (counting from
// 1), so a test can stop a run before a line or inside one.
struct ScriptedControl : tally::RunControl {
    bool stopRequested() const override { return stopFromCheck > 0 && ++checks >= stopFromCheck; }
    void progress(int percent) override { reports.push_back(percent); }

    std::vector<int> reports;
    int stopFromCheck = 0;
    mutable int checks = 0;
};
