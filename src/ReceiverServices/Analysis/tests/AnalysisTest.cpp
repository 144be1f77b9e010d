// The signal-level analysis: accumulators and series with their mean and spread, the band table,
// the expected levels between the table's points, and a run over the simulated board's epochs
// whose per-band deviations follow the board's signal-level model.

#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverServices/Analysis/GnssAnalysis.h"
#include "SpectrumModel/SignalBands.h"
#include "ReceiverOnBoard.h"
#include "Utils/tests/Support/WaitFor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace WQRM {
namespace {

TEST(LevelSeriesTest, AccumulatorsIgnoreNanAndStartEmptySumsAtZero) {
  LevelAccumulator a;
  EXPECT_FALSE(a.IsValid());
  a.Add(std::nan(""));
  EXPECT_EQ(a.count, 0);
  a.Add(2);
  a.Add(4);
  EXPECT_EQ(a.value, 6);
  EXPECT_EQ(a.count, 2);
  LevelAccumulator b;
  b.AddAll(LevelAccumulator{});  // nothing in it
  EXPECT_TRUE(std::isnan(b.value));
  b.AddAll(a);
  b.Scale(2);
  EXPECT_EQ(b.value, 3);
  EXPECT_EQ(b.count, 1);
  b.Scale(0);
  EXPECT_EQ(b.value, 3);
}

TEST(LevelSeriesTest, FinishGivesTheMeanOfTheIntervalsAndTheirSpread) {
  LevelSeries series;
  series.Add(2);
  series.CloseInterval();
  EXPECT_EQ(series.LastClosedValue(), 2);  // the only closed interval before the open one
  series.CloseInterval();                  // the open interval is empty: nothing happens
  series.Add(4);
  series.CloseInterval();
  ASSERT_EQ(series.periods.size(), 3u);
  EXPECT_EQ(series.LastClosedValue(), 4);
  EXPECT_EQ(series.LastClosedCount(), 1);
  series.Finish();
  ASSERT_EQ(series.periods.size(), 1u);
  EXPECT_DOUBLE_EQ(series.periods[0].value, 3);
  EXPECT_DOUBLE_EQ(series.periods[0].count, 1);
  EXPECT_DOUBLE_EQ(series.deviation, 1);

  LevelSeries empty;
  EXPECT_TRUE(std::isnan(empty.LastClosedValue()));
  EXPECT_EQ(empty.LastClosedCount(), 0);
  empty.Current();
  empty.Finish();
  EXPECT_TRUE(empty.periods.empty());
  EXPECT_TRUE(std::isnan(empty.deviation));
}

TEST(SignalBandsTest, BandTable) {
  struct Case {
    int system, band, signalId, bandClass, series;
  } cases[] = {
      {1, 1, 1, 1, 0}, {1, 2, 1, 2, 1}, {1, 3, 2, 2, 1}, {1, 4, 2, 1, 0}, {1, 6, 3, 1, 0},
      {2, 1, 4, 1, 0}, {2, 2, 4, 2, 1}, {2, 3, 5, 2, 1}, {2, 4, 5, 1, 0}, {2, 5, 6, 1, 0},
      {3, 7, 6, 1, 0}, {2, 6, 0, 0, 2}, {3, 1, 0, 0, 2},
  };
  for (const Case& c : cases) {
    const BandSignal signal = SignalOfBand(c.system, c.band);
    EXPECT_EQ(signal.signalId, c.signalId) << c.system << "/" << c.band;
    EXPECT_EQ(signal.bandClass, c.bandClass) << c.system << "/" << c.band;
    EXPECT_EQ(SeriesOfClass(signal.bandClass), c.series) << c.system << "/" << c.band;
  }
  const int indexes[] = {-1, 0, 1, 3, 2, -1, 4, -1};
  for (int band = 0; band <= 7; ++band) EXPECT_EQ(LevelIndexOfBand(band), indexes[band]) << band;
}

// The expected level is the reference table's: GPS L1 at 30 degrees 49 dB-Hz, 48.4 at 27 between
// its points, the ends held; GLONASS L2 on its own curve; no reference for GLONASS L5.
TEST(ExpectedLevelsTest, TheReferenceTableGivesTheExpectedLevel) {
  ExpectedSignalLevels levels;
  struct Case {
    int band, system;
    double elevation, expected;
  } const cases[] = {
      {1, 1, 30, 49.0}, {1, 1, 27, 48.4}, {1, 1, 3, 43.0}, {1, 1, 80, 53.0}, {2, 1, 30, 36.0},
      {6, 1, 30, 49.0}, {1, 2, 68, 53.0}, {3, 2, 30, 46.0}, {6, 2, 30, 0.0},  {5, 1, 30, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(levels.Lookup(c.band, c.system, c.elevation), c.expected) << c.band << "/" << c.system << " at " << c.elevation;
  EXPECT_EQ(levels.Lookup(1, 1, std::nan("")), 0.0);
}

class AnalysisBoardTest : public Testing::ReceiverOnBoardTest {
 protected:
  // Steps the analysis as its model does, one board epoch between the steps.
  int Run(GnssAnalysis& analysis) {
    int steps = 0;
    while (analysis.Continue() && steps < 200) {
      const int target = receiver_->GetEpochCount() + 1;
      simClock_->Advance(1000);
      TestSupport::WaitFor([&] { return receiver_->GetEpochCount() >= target; }, 500);
      ++steps;
    }
    return steps;
  }
};

constexpr const char* kScenario = "position 55.75 37.6 150\naccuracy 0 fixed 0.01 0.02\nsatellites 9 6\nmask 5\n";

TEST_F(AnalysisBoardTest, PerBandMeansFollowTheBoardsSignalLevels) {
  Board(kScenario);
  GnssAnalysis analysis(*receiver_);
  EXPECT_FALSE(analysis.Start());  // no target
  analysis.SetEpochTarget(8);
  analysis.SetElevationMask(5);
  ASSERT_TRUE(analysis.Start());
  Run(analysis);
  const std::shared_ptr<GnssAnalysisSnapshot> result = analysis.GetSnapshot();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->epochCount, 8);
  EXPECT_EQ(result->elevationMask, 5);
  EXPECT_TRUE(analysis.IsComplete());
  // GPS L1 C/A, L1 P, L2 P and GLONASS L1 C/A, L1 P: the board's levels scatter around the expected
  // ones by about a dB from epoch to epoch.
  const std::pair<int, int> analysed[] = {{1, 0}, {1, 1}, {2, 0}, {4, 0}, {4, 1}};
  for (const auto& which : analysed) {
    const LevelSeries& series =
        result->bands.at(static_cast<EFrequencyBand>(which.first))[static_cast<std::size_t>(which.second)];
    ASSERT_EQ(series.periods.size(), 1u) << which.first << "/" << which.second;
    EXPECT_NEAR(series.periods[0].value, 0.0, 1.5) << which.first << "/" << which.second;
    EXPECT_LT(series.deviation, 2.0) << which.first << "/" << which.second;
  }
  EXPECT_TRUE(result->bands.at(EFrequencyBand::GLNL3)[0].periods.empty());  // never asked for
}

TEST_F(AnalysisBoardTest, AMaskAboveEverySatelliteAddsNothing) {
  Board(kScenario);
  GnssAnalysis analysis(*receiver_);
  analysis.SetEpochTarget(3);
  analysis.SetElevationMask(90);
  ASSERT_TRUE(analysis.Start());
  Run(analysis);
  ASSERT_TRUE(analysis.GetSnapshot());
  EXPECT_EQ(analysis.GetSnapshot()->epochCount, 3);
  for (const auto& band : analysis.GetSnapshot()->bands)
    for (const LevelSeries& series : band.second) EXPECT_TRUE(series.periods.empty());
}

TEST_F(AnalysisBoardTest, ARestartedRunWaitsForAnEpochItHasNotSeen) {
  Board(kScenario);
  GnssAnalysis analysis(*receiver_);
  analysis.SetEpochTarget(5);
  ASSERT_TRUE(analysis.Start());
  simClock_->Advance(1000);
  TestSupport::WaitFor([&] { return receiver_->GetEpochCount() >= 1; }, 500);
  EXPECT_TRUE(analysis.Continue());
  EXPECT_EQ(analysis.GetStatistics().GetEpochCount(), 1);
  ASSERT_TRUE(analysis.Start());
  EXPECT_TRUE(analysis.Continue());
  EXPECT_EQ(analysis.GetStatistics().GetEpochCount(), 0);
  simClock_->Advance(1000);
  TestSupport::WaitFor([&] { return receiver_->GetEpochCount() >= 2; }, 500);
  EXPECT_TRUE(analysis.Continue());
  EXPECT_EQ(analysis.GetStatistics().GetEpochCount(), 1);
}

TEST_F(AnalysisBoardTest, TheSameEpochWithTheCommandPortDownEndsTheRun) {
  Board(kScenario);
  GnssAnalysis analysis(*receiver_);
  analysis.SetEpochTarget(100);
  ASSERT_TRUE(analysis.Start());
  simClock_->Advance(1000);
  TestSupport::WaitFor([&] { return receiver_->GetEpochCount() >= 1; }, 500);
  EXPECT_TRUE(analysis.Continue());
  EXPECT_TRUE(analysis.Continue());  // the same epoch again, port up: waits
  receiver_->Disconnect(false);
  // The receiver holds no epoch any more: that counts as a new one once, then the run ends.
  EXPECT_TRUE(analysis.Continue());
  EXPECT_FALSE(analysis.Continue());
  EXPECT_FALSE(analysis.GetStatistics().IsActive());
  EXPECT_FALSE(analysis.Continue());
}

}  // namespace
}  // namespace WQRM
