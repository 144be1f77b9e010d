#include "Survey/AveragingActions.h"
#include "Survey/PointNames.h"

#include "SurveyTestKit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CoordPoint Record(int type, double lat, double hrms = 0.02, int gps = 9) {
  CoordPoint r;
  r.SetLatitude(lat).SetLongitude(lat / 2).SetHeight(100 + lat);
  r.SolutionType = type;
  r.HRms = hrms;
  r.VRms = hrms * 2;
  r.Hdop = 1.0;
  r.Vdop = 2.0;
  r.Tdop = 3.0;
  r.GpsSats = gps;
  for (int i = 0; i < 10; ++i) r.Accuracy[i] = 0.5f;
  return r;
}

class Averaging : public SurveyTest::SurveyEnvironmentTest {
 protected:
  // A point action without a map: only its averaging is looked at.
  SURVEY::CSurveyPoint action{1};
};

TEST_F(Averaging, WorseTypesAreIgnoredAndBetterOnesRestart) {
  action.Start(GUID{});
  for (const auto& [type, lat] : std::vector<std::pair<int, double>>{{4, 10}, {4, 20}, {2, 30}, {5, 40}, {5, 50}})
    action.AddCoordinate(Record(type, lat), 2);
  CoordPoint result;
  action.GetCoordinate(result, 1);
  EXPECT_DOUBLE_EQ(result.GetLatitude(), 45);
  EXPECT_EQ(result.Epochs, 2);
  EXPECT_EQ(result.SolutionType, 5);
  EXPECT_EQ(action.GetEpochCount(), 5);  // every record counts, the ignored one too
}

TEST_F(Averaging, RmsIsTheSmallestSeenAndCountsUseTheirRange) {
  action.Start(GUID{});
  action.AddCoordinate(Record(4, 1, 0.02, 9), 2);
  action.AddCoordinate(Record(4, 1, 0.01, 12), 2);
  action.AddCoordinate(Record(4, 1, 0.03, 10), 2);
  double h = 0, v = 0;
  action.GetAverageRms(h, v);
  EXPECT_DOUBLE_EQ(h, 0.01);
  EXPECT_DOUBLE_EQ(v, 0.02);
  int gps, glo, third;
  action.GetSatelliteCounts(gps, glo, third);
  EXPECT_EQ(gps, 9);
  CoordPoint result;
  EXPECT_EQ(action.GetCoordinate(result, 1).GpsSats, 10);
  action.ClearMeasurement();
  action.GetAverageRms(h, v);
  EXPECT_TRUE(std::isnan(h) && std::isnan(v));
  action.GetSatelliteCounts(gps, glo, third);
  EXPECT_EQ(gps + glo + third, 0);
}

TEST_F(Averaging, AnAccuracyBlockWithAZeroNeverReplacesAValidOne) {
  action.Start(GUID{});
  action.AddCoordinate(Record(4, 1), 2);
  CoordPoint worse = Record(4, 1);
  worse.Accuracy = {0.1f, 0.0f, 0.1f};
  action.AddCoordinate(worse, 2);
  CoordPoint better = Record(4, 1);
  better.Accuracy.fill(0.2f);
  action.AddCoordinate(better, 2);
  CoordPoint result;
  action.GetCoordinate(result, 1);
  EXPECT_FLOAT_EQ(result.Accuracy[1], 0.2f);
}

// Only the epoch list is bounded: the coordinates no overlay has taken yet (a long survey away
// from the map) all stay, or the older part of the trace would be missing when the map returns.
TEST_F(Averaging, TheEpochListIsBoundedButNotTheUntakenCoordinatesNorTheCount) {
  action.Start(GUID{});
  const int total = static_cast<int>(SURVEY::BaseSurveyAction::kMaxKeptEpochs) + 5;
  for (int i = 0; i < total; ++i) action.AddCoordinate(Record(4, i == 0 ? 7 : 1), 2);
  std::vector<CoordPoint> epochs;
  action.GetEpochs(epochs);
  EXPECT_EQ(epochs.size(), SURVEY::BaseSurveyAction::kMaxKeptEpochs);
  EXPECT_EQ(action.GetEpochCount(), total);
  std::vector<CoordPoint> untaken;
  action.TakeNewCoordinates(untaken);
  ASSERT_EQ(untaken.size(), static_cast<std::size_t>(total));
  EXPECT_DOUBLE_EQ(untaken.front().GetLatitude(), Record(4, 7).GetLatitude());
}

// The map overlay's intake: what came since the last take, oldest first, and the action keeps
// none of it; with nothing new the caller's list stays as it was; clearing drops what was not taken.
TEST_F(Averaging, NewCoordinatesAreTakenOnceOldestFirst) {
  action.Start(GUID{});
  for (int i = 1; i <= 3; ++i) action.AddCoordinate(Record(4, i), 2);
  std::vector<CoordPoint> taken;
  action.TakeNewCoordinates(taken);
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_DOUBLE_EQ(taken.front().GetLatitude(), Record(4, 1).GetLatitude());
  EXPECT_DOUBLE_EQ(taken.back().GetLatitude(), Record(4, 3).GetLatitude());
  std::vector<CoordPoint> again(1);
  action.TakeNewCoordinates(again);
  EXPECT_EQ(again.size(), 1u) << "nothing new: the caller's list is left alone";
  action.AddCoordinate(Record(4, 4), 2);
  action.Clear();
  std::vector<CoordPoint> afterClear;
  action.TakeNewCoordinates(afterClear);
  EXPECT_TRUE(afterClear.empty());
}

TEST_F(Averaging, LifecycleHooksOfTheBase) {
  SURVEY::CSurveyPolyline line(3);
  EXPECT_TRUE(line.IsObjectClosed());
  line.Start(SURVEY::NewObjectId());
  EXPECT_FALSE(line.IsObjectClosed());
  EXPECT_TRUE(line.IsRunning());
  line.Stop();  // no epoch: nothing stored, no object made
  EXPECT_EQ(line.GetPolylineId(), GUID{});
  line.Finish();
  EXPECT_TRUE(line.IsObjectClosed());
  std::vector<CoordPoint> kept(1);
  line.GetEpochs(kept);
  EXPECT_EQ(kept.size(), 1u);  // an empty list leaves the caller's alone
}

}  // namespace
