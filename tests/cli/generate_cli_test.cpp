#include "cli_runner.h"

#include <gtest/gtest.h>

TEST(GenerateCli, usage) { EXPECT_EQ(runCli({}).exitCode, 64); }
