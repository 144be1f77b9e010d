// The pause divisor's text: only a whole number from 2 to 100 shortens the program's pauses; a
// typo must leave them as a person needs them.

#include "Utils/Time/ProgramPause.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramPauseTest, OnlyAWholeDivisorInRangeShortensThePauses) {
  const struct {
    const char* text;
    double factor;
  } cases[] = {{nullptr, 1.0}, {"", 1.0},    {"1", 1.0}, {"0", 1.0},  {"-10", 1.0}, {"101", 1.0},
               {"10x", 1.0},   {"ten", 1.0}, {"2", 0.5}, {"10", 0.1}, {"100", 0.01}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(Util::PauseFactorOf(c.text), c.factor) << (c.text ? c.text : "null");
}

}  // namespace
