// The delay of a survey start checked from several threads at once: only one of them acts.

#include "Survey/SurveyDelay.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace SURVEY {
namespace {

// The countdown is the plain cut of what is left, however long the delay the integer setting gives.
TEST(SurveyDelayTest, SecondsLeftIsTheCutOfTheRestAndNeverNegative) {
  const struct {
    double delay, elapsed;
    long long left;
  } cases[] = {{10, 0, 10}, {10, 9.5, 1}, {10, 10, 0}, {10, 12, 0}, {2147483647.0, 0, 2147483647LL}, {1e12, 0, 1000000000000LL}};
  for (const auto& c : cases) EXPECT_EQ(SurveyDelay::SecondsLeft(c.delay, c.elapsed), c.left) << c.delay << " " << c.elapsed;
}

TEST(SurveyDelayTest, OnlyOneOfManyCheckersTakesAnExpiredStart) {
  constexpr int kCheckers = 8;
  for (int round = 0; round < 50; ++round) {
    std::atomic<double> now{0};
    SurveyDelay delay([&] { return now.load(); });
    delay.ArmStart(2);
    now = 3;
    std::atomic<int> starts{0}, others{0};
    std::atomic<int> ready{0};
    std::vector<std::thread> checkers;
    for (int i = 0; i < kCheckers; ++i)
      checkers.emplace_back([&] {
        // All at once: each spins only until the others have started.
        ++ready;
        while (ready.load() < kCheckers) std::this_thread::yield();
        if (delay.TakeExpired() == SurveyDelay::kStartPending)
          ++starts;
        else
          ++others;
      });
    for (auto& checker : checkers) checker.join();
    EXPECT_EQ(starts.load(), 1) << round;
    EXPECT_EQ(others.load(), kCheckers - 1) << round;
    EXPECT_FALSE(delay.IsArmed()) << round;
  }
}

TEST(SurveyDelayTest, TakeExpiredLeavesARunningDelayAlone) {
  double now = 0;
  SurveyDelay delay([&] { return now; });
  EXPECT_EQ(delay.TakeExpired(), SurveyDelay::kIdle);
  delay.ArmStop(5);
  now = 5;  // not strictly more than the limit yet
  EXPECT_EQ(delay.TakeExpired(), SurveyDelay::kIdle);
  EXPECT_EQ(delay.GetMode(), SurveyDelay::kStopPending);
  now = 5.5;
  EXPECT_EQ(delay.TakeExpired(), SurveyDelay::kStopPending);
  EXPECT_EQ(delay.GetMode(), SurveyDelay::kIdle);
}

// The fixed base's reference step is the stop delay (mode 2) that the screens and the delay
// check know; there is no third mode.
TEST(SurveyDelayTest, TheReferenceStepIsAPendingStop) {
  double now = 0;
  SurveyDelay delay([&] { return now; });
  delay.ArmReferenceStep(10);
  EXPECT_EQ(delay.GetMode(), 2);
  now = 10.5;
  EXPECT_EQ(delay.TakeExpired(), 2);
}

}  // namespace
}  // namespace SURVEY
