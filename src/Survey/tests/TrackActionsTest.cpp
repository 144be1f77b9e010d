#include "Survey/TrackActions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "MapFixture.h"
#include "PlaneFrame.h"
#include "Survey/FixedBaseStation.h"
#include "Survey/SurveySetting.h"

namespace {

class TrackActions : public SurveyTest::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    SURVEY::FillSettingKeys(keys_, "Stng/Common/Survey/PointSurvey/");
    setting_ = std::make_shared<SURVEY::SurveySetting>(&keys_);
  }
  template <class Action>
  std::unique_ptr<Action> Make(int type) {
    auto action = std::make_unique<Action>(type);
    action->SetSurveySetting(setting_);
    return action;
  }
  // Lengths of the line shapes (type 15), in the order they were written.
  std::string Lengths() { return Text("SELECT group_concat(round(Length, 3), ',') FROM GeometryObjects WHERE OType=15"); }
  long long Vertices() { return Count("SELECT COUNT(*) FROM Coords c JOIN GeometryObjects g ON c.GeomObjID=g.ID WHERE g.OType=15"); }

  SurveyTest::PlaneFrame frame;
  SURVEY::SurveySettingKeys keys_;
  std::shared_ptr<SURVEY::SurveySetting> setting_;
};

TEST_F(TrackActions, TrajectoryKeepsOnlyVerticesFarEnoughFromTheLastOne) {
  settings.Set("Stng/Common/Survey/delta_distance", L"2");
  auto trajectory = Make<SURVEY::CSurveyTrajectory>(4);
  int gps = 0, glo = 0, third = 0;
  trajectory->GetSatelliteCounts(gps, glo, third);
  EXPECT_EQ(gps + glo + third, -3);
  EXPECT_TRUE(std::isnan(trajectory->GetLength()));
  trajectory->Start(GUID{});
  const char* firstRow = "SELECT min(c.rowid) FROM Coords c JOIN GeometryObjects g ON c.GeomObjID=g.ID WHERE g.OType=15";
  bool kept[4] = {trajectory->AddCoordinate(frame.At(0, 0), 2)};
  const long long first = Count(firstRow);
  kept[1] = trajectory->AddCoordinate(frame.At(0.5, 0), 2);
  kept[2] = trajectory->AddCoordinate(frame.At(1.9, 0), 2);
  kept[3] = trajectory->AddCoordinate(frame.At(2.1, 0), 2);
  EXPECT_TRUE(kept[0]);
  EXPECT_FALSE(kept[1]);
  EXPECT_FALSE(kept[2]);
  EXPECT_TRUE(kept[3]);
  trajectory->Stop();
  EXPECT_EQ(Vertices(), 2);
  // Each vertex is one row of its own, named by a unique time stamp; a new one leaves the others.
  EXPECT_EQ(Count(firstRow), first);
  EXPECT_EQ(Count("SELECT COUNT(DISTINCT c.Name) FROM Coords c JOIN GeometryObjects g ON c.GeomObjID=g.ID "
                  "WHERE g.OType=15 AND c.Name <> ''"),
            2);
  EXPECT_EQ(Lengths(), "2.1");
  CoordPoint last;
  trajectory->GetCoordinate(last, 2);
  EXPECT_NEAR(last.GetNorth(), 2.1, 1e-3);
  trajectory->GetCoordinate(last, 1);
  EXPECT_NEAR(last.GetLatitude(), frame.At(2.1, 0).GetLatitude(), 1e-12);
}

TEST_F(TrackActions, TrajectoryReanchorsOnLongWalksAndKeepsItsLength) {
  settings.Set("Stng/Common/Survey/delta_distance", L"0");
  auto trajectory = Make<SURVEY::CSurveyTrajectory>(4);
  trajectory->Start(GUID{});
  for (int i = 0; i <= 20; ++i) ASSERT_TRUE(trajectory->AddCoordinate(frame.At(75.0 * i, 0), 2));
  EXPECT_NEAR(trajectory->GetLength(), 1500, 0.05);
  // After the move the plane's origin lies on the vertex that crossed the limit.
  CoordPoint last;
  trajectory->GetCoordinate(last, 2);
  EXPECT_LT(std::hypot(last.GetNorth(), last.GetEast()), 1000);
  trajectory->Stop();
  EXPECT_EQ(Vertices(), 21);
  EXPECT_EQ(Lengths(), "1500.0");
}

// The first vertex lies on the plane's origin; at height 0 all three of its plane coordinates are
// 0, and the length still counts from it.
TEST_F(TrackActions, TrajectoryAtSeaLevelCountsFromItsFirstVertex) {
  settings.Set("Stng/Common/Survey/delta_distance", L"0");
  const SurveyTest::PlaneFrame sea(47.5, 8.5, 0);
  auto trajectory = Make<SURVEY::CSurveyTrajectory>(4);
  trajectory->Start(GUID{});
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(trajectory->AddCoordinate(sea.At(3.0 * i, 0), 2));
  EXPECT_NEAR(trajectory->GetLength(), 6, 1e-6);
}

TEST_F(TrackActions, StopAndGoRecordsLinesAndStopPoints) {
  auto sg = Make<SURVEY::SurveyStopAndGo>(5);
  sg->Start(GUID{});
  EXPECT_EQ(sg->GetMode(), 2);
  for (int i = 0; i < 5; ++i) sg->AddCoordinate(frame.At(0, 7.5 * i), 2);  // 30 m
  sg->SetMode(1);
  for (int i = 0; i < 10; ++i) sg->AddCoordinate(frame.At(0.1 * i, 30), 2);
  sg->SetMode(2);
  for (int i = 0; i < 3; ++i) sg->AddCoordinate(frame.At(10.0 * i, 30), 2);  // 20 m
  sg->Stop();
  EXPECT_EQ(sg->GetMode(), 2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=15"), 2);
  EXPECT_EQ(Lengths(), "30.0,20.0");
  EXPECT_EQ(Vertices(), 8);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), 1);
  EXPECT_EQ(Text("SELECT Epochs FROM Coords c JOIN GeometryObjects g ON c.GeomObjID=g.ID WHERE g.OType=1"), "10");
}

TEST_F(TrackActions, StopAndGoSwitchWithoutRecordsStoresNoPoint) {
  auto sg = Make<SURVEY::SurveyStopAndGo>(5);
  sg->Start(GUID{});
  sg->SetMode(1);
  sg->SetMode(2);
  sg->Stop();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), 0);
}

TEST_F(TrackActions, MonitoringStoresOneVertexPerAverageAndThePartialOneAtTheStop) {
  // The average count is a number of records: at 5 Hz a count of 5 is five records, not 25.
  settings.Set("Stng/Common/Survey/AverageTime", L"5");
  receiver.interval = 0.2;
  auto monitor = Make<SURVEY::SurveyMonitorStructure>(11);
  monitor->Start(GUID{});
  for (int i = 0; i < 12; ++i) monitor->AddCoordinate(frame.At(0, i < 5 ? 0 : (i < 10 ? 3 : 6)), 2);
  EXPECT_EQ(monitor->GetStoredCount(), 2);
  EXPECT_EQ(monitor->GetMeasurementCount(), 12);
  monitor->Stop();
  EXPECT_EQ(monitor->GetStoredCount(), 0);
  EXPECT_EQ(Vertices(), 3);
  EXPECT_EQ(Text("SELECT group_concat(Epochs, ',') FROM Coords"), "5,5,2");
  EXPECT_EQ(Lengths(), "6.0");
}

TEST_F(TrackActions, MonitoringCountThatIsNoNumberStoresAtTheStopOnly) {
  settings.Set("Stng/Common/Survey/AverageTime", L"x");
  auto monitor = Make<SURVEY::SurveyMonitorStructure>(11);
  monitor->Start(GUID{});
  for (int i = 0; i < 7; ++i) monitor->AddCoordinate(frame.At(0, i), 2);
  EXPECT_EQ(monitor->GetStoredCount(), 0);
  monitor->Stop();
  EXPECT_EQ(Text("SELECT group_concat(Epochs, ',') FROM Coords"), "7");
}

TEST_F(TrackActions, FixedBaseGivenOrMeasured) {
  auto base = Make<SURVEY::SurveyFixedBaseStation>(10);
  base->SetReference(frame.Origin());
  EXPECT_TRUE(base->HasReference());
  base->Start(GUID{});
  base->AddCoordinate(frame.At(5, 5), 2);  // not averaged any more
  base->Stop();
  CoordPoint shown;
  base->GetCoordinate(shown, 1);
  EXPECT_DOUBLE_EQ(shown.GetLatitude(), frame.Origin().GetLatitude());
  EXPECT_EQ(Text("SELECT group_concat(CoordsType, ',') FROM Coords"), "1");

  base->ResetReference();
  base->Start(GUID{});
  base->AddCoordinate(frame.At(1, 1), 2);
  base->Stop();  // not taken: discarded
  EXPECT_FALSE(base->HasReference());
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Coords"), 1);
  base->Start(GUID{});
  base->AddCoordinate(frame.At(1, 1), 2);
  base->TakeAveragedReference();
  base->Stop();
  EXPECT_EQ(Text("SELECT group_concat(CoordsType, ',') FROM Coords"), "1,2");
}

}  // namespace
