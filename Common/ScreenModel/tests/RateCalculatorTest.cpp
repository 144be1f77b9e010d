/*
 * Feeds a RateCalculator timed byte counts and checks the bytes per second it reports. Each report
 * goes in through AddSample, and the rate leaves 0 only after ten reports whose first and last
 * times lie more than 100 ms apart. The cases probe both limits, input that runs backwards,
 * forgetting through Clear and the bound on held samples.
 */
#include "ScreenModel/Update/RateCalculator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The update-now model's parameters.
RateCalculator ModelCalculator() { return RateCalculator(100, 10, 100); }

struct Report {
  std::uint64_t time;
  std::int64_t bytes;
};

struct RateCase {
  const char* name;
  std::vector<Report> reports;
  double rate;
};

// The byte counts start at 0 whatever startMs is. Ten reports with steps of 20 ms and 1000 bytes
// span 180 ms and 9000 bytes: 9000 * 1000 / 180 = 50000 bytes per second.
std::vector<Report> Evenly(int count, std::uint64_t stepMs, std::int64_t stepBytes, std::uint64_t startMs = 0) {
  std::vector<Report> reports;
  for (int i = 0; i < count; ++i) reports.push_back({startMs + i * stepMs, i * stepBytes});
  return reports;
}

TEST(RateCalculatorTest, RateAfterReportsFromAClearedCalculator) {
  std::vector<Report> setBack = Evenly(10, 20, 1000, 1000);
  setBack.push_back({0, 11000});  // the clock went back
  std::vector<Report> restarted = Evenly(10, 20, 1000);
  for (Report& r : restarted) r.bytes += 50000;
  restarted.push_back({220, 10});  // the byte count went down
  std::vector<Report> sameTime;
  for (int i = 0; i < 101; ++i) sameTime.push_back({500, i * 10});
  // The wrapped rate is about 8.4e19, where neighbouring doubles lie thousands apart, so the 1e-6
  // tolerance demands the exact value there.
  const std::vector<RateCase> cases = {
      {"nine reports leave it at 0", Evenly(9, 50, 1000), 0.0},
      {"the tenth spanning more than the window", Evenly(10, 20, 1000), 50000.0},
      {"equal byte counts over a span", Evenly(12, 20, 0), 0.0},
      {"a clock set back gives close to 0", setBack, 0.0},
      {"a falling count wraps as an unsigned difference", restarted,
       static_cast<double>(std::uint64_t{10} - std::uint64_t{50000}) * 1000.0 / 220.0},
      {"more than the maximum at one time", sameTime, 0.0},
  };
  for (const RateCase& c : cases) {
    RateCalculator calculator = ModelCalculator();
    for (const Report& r : c.reports) calculator.AddSample(r.time, r.bytes);
    EXPECT_NEAR(calculator.GetRate(), c.rate, 1e-6) << c.name;
  }
}

TEST(RateCalculatorTest, ASpanOfExactlyTheWindowKeepsThePreviousRate) {
  RateCalculator calculator = ModelCalculator();
  for (const Report& r : Evenly(10, 20, 1000)) calculator.AddSample(r.time, r.bytes);
  ASSERT_DOUBLE_EQ(calculator.GetRate(), 50000.0);
  calculator.Clear();
  EXPECT_EQ(calculator.GetRate(), 0.0);
  // Eleven reports 10 ms apart: they span exactly 100 ms.
  for (const Report& r : Evenly(11, 10, 500)) calculator.AddSample(r.time, r.bytes);
  EXPECT_EQ(calculator.GetRate(), 0.0) << "a span equal to the window is not due";
  // One more millisecond makes the span 101 ms, and the report from time 0 still counts as its
  // start.
  calculator.AddSample(101, 5600);
  EXPECT_NEAR(calculator.GetRate(), 5600.0 * 1000.0 / 101.0, 1e-6);
}

TEST(RateCalculatorTest, TheRateFollowsTheRecentWindowAndTheHistoryStaysBounded) {
  RateCalculator calculator = ModelCalculator();
  // 1 KB per ms for a second, then 10 KB per ms: the old speed leaves the history.
  std::uint64_t time = 0;
  std::int64_t bytes = 0;
  for (; time < 1000; time += 5, bytes += 5000) {
    calculator.AddSample(time, bytes);
    EXPECT_LE(calculator.HeldSamples(), 101u);
  }
  EXPECT_NEAR(calculator.GetRate(), 1.0e6, 1.0);
  for (; time < 1500; time += 5, bytes += 50000) calculator.AddSample(time, bytes);
  EXPECT_NEAR(calculator.GetRate(), 1.0e7, 1.0);

  // Same-time reports: the count bound alone keeps the history short.
  calculator.Clear();
  for (int i = 0; i < 1000; ++i) calculator.AddSample(7, i);
  EXPECT_LE(calculator.HeldSamples(), 101u);
  // Trimming has to leave more than the ten reports a rate needs.
  EXPECT_GE(calculator.HeldSamples(), 11u);
}

}  // namespace
