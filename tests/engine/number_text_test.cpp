#include "number_text.h"

#include <gtest/gtest.h>

TEST(CounterText, placeholder) { EXPECT_EQ(tally::counterText(-5, 3), "-005"); }
