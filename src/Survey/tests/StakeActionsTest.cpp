#include "Survey/StakeActions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MapFixture.h"
#include "PlaneFrame.h"
#include "Survey/PointNames.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"
#include "Survey/SurveyStorage.h"
#include "SurveyTestKit.h"

namespace {

using SURVEY::LineOffsets;

CoordPoint Plane(double north, double east) {
  CoordPoint p;
  p.SetNorth(north).SetEast(east);
  return p;
}

TEST(LineOffsets, StationAndOffsetAlongTheLine) {
  struct Case {
    CoordPoint a, b, p;
    double station, offset;
  };
  const Case cases[] = {
      {Plane(0, 0), Plane(0, 10), Plane(3, 4), 4, 3},    // left of a -> b
      {Plane(0, 0), Plane(0, 10), Plane(-3, 4), 4, -3},  // right
      {Plane(0, 0), Plane(0, 10), Plane(0, -2), -2, 0},  // behind a
      {Plane(0, 0), Plane(0.0005, 0.0009), Plane(3, 4), 0, 5},  // a and b within a millimetre
  };
  for (const Case& c : cases) {
    double station = 99, offset = 99;
    LineOffsets(c.a, c.b, c.p, station, offset);
    EXPECT_NEAR(station, c.station, 1e-9);
    EXPECT_NEAR(offset, c.offset, 1e-9);
  }
}

class StakeActions : public SurveyTest::SurveyEnvironmentTest {
 protected:
  SurveyTest::PlaneFrame frame;
};

TEST_F(StakeActions, FollowsThePositionWhileStoppedAndAveragesWhileRunning) {
  SURVEY::CSurveyStakeOut action(7);
  action.SetTarget(frame.Origin());
  EXPECT_TRUE(action.HasTarget());
  // No position yet: no offset, where the empty record would sit on the target.
  EXPECT_FALSE(action.HasPosition());
  EXPECT_TRUE(std::isnan(action.GetStakeDelta().GetNorth()));
  EXPECT_TRUE(std::isnan(action.GetStakeDelta().GetElevation()));
  action.AddCoordinate(frame.At(2, 1), 2);
  EXPECT_TRUE(action.HasPosition());
  EXPECT_EQ(action.GetEpochCount(), 0);
  const CoordPoint delta = action.GetStakeDelta();
  EXPECT_NEAR(delta.GetNorth(), -2, 1e-6);
  EXPECT_NEAR(delta.GetEast(), -1, 1e-6);

  action.Start(GUID{});
  action.AddCoordinate(frame.At(4, 0), 2);
  action.AddCoordinate(frame.At(6, 0), 2);
  action.Stop();
  action.AddCoordinate(frame.At(100, 0), 2);  // after the stop: the frozen average still answers
  CoordPoint onPlane;
  action.GetCoordinate(onPlane, 2);
  EXPECT_NEAR(onPlane.GetNorth(), 5, 1e-4);
  EXPECT_EQ(action.GetEpochCount(), 2);
  action.Clear();
  action.GetCoordinate(onPlane, 2);
  EXPECT_NEAR(onPlane.GetNorth(), 100, 1e-4);  // back to the current position
  EXPECT_TRUE(action.HasTarget());             // a clear keeps the target
}

TEST_F(StakeActions, LineOffsetsAndProjectionOfTheCurrentPosition) {
  SURVEY::CSurveyStakeLine action(8);
  action.SetStartPoint(frame.Origin());
  EXPECT_FALSE(action.IsEndSet());
  action.SetEndPoint(frame.At(0, 10));
  EXPECT_TRUE(action.IsStartSet() && action.IsEndSet());
  action.AddCoordinate(frame.At(3, 4), 2);
  double station = 0, offset = 0;
  action.GetLineOffsets(station, offset);
  EXPECT_NEAR(station, 4, 1e-3);
  EXPECT_NEAR(offset, 3, 1e-3);
  CoordPoint foot;
  action.ComputeProjection(foot);
  EXPECT_TRUE(action.IsProjectionValid());
  EXPECT_DOUBLE_EQ(foot.GetHeight(), 0);
  const CoordPoint footOnPlane = frame.OnPlane(foot);
  EXPECT_NEAR(footOnPlane.GetNorth(), 0, 1e-3);
  EXPECT_NEAR(footOnPlane.GetEast(), 4, 1e-3);
}

TEST_F(StakeActions, ShortLineProjectsOntoItsStart) {
  SURVEY::CSurveyStakeLine action(8);
  action.SetStartPoint(frame.Origin());
  action.SetEndPoint(frame.At(0, 0.004));
  action.AddCoordinate(frame.At(3, 4), 2);
  CoordPoint foot;
  action.ComputeProjection(foot);
  const CoordPoint onPlane = frame.OnPlane(foot);
  EXPECT_NEAR(onPlane.GetNorth(), 0, 1e-6);
  EXPECT_NEAR(onPlane.GetEast(), 0, 1e-6);
  EXPECT_DOUBLE_EQ(foot.GetHeight(), 0);
}

class StakeSurveyOnMap : public SurveyTest::MapFixture {};

TEST_F(StakeSurveyOnMap, StopWritesTheStakedPositionOnceAndForgetsTheTarget) {
  SurveyTest::PlaneFrame frame;
  SURVEY::SurveySettingKeys keys;
  SURVEY::FillSettingKeys(keys, "Stng/Common/Survey/PointSurvey/");
  auto setting = std::make_shared<SURVEY::SurveySetting>(&keys);
  const GUID target = SURVEY::NewObjectGuid();
  CoordPoint design = frame.Origin();
  ASSERT_TRUE(SURVEY::StoreNewPoint(setting.get(), target, design, SURVEY::kEnteredCoordinate, {}, GUID{}));

  SURVEY::StakeSurvey action(9);
  action.SetSurveySetting(setting);
  action.SetTarget(design);
  action.SetTargetPointId(target);
  action.Start(GUID{});
  action.AddCoordinate(frame.At(0.5, 0.5), 2);
  action.Stop();
  EXPECT_EQ(action.GetTargetPointId(), GUID{});
  EXPECT_EQ(Count("SELECT count(*) FROM Coords WHERE CoordsType = 2"), 1);
  EXPECT_EQ(Count("SELECT count(*) FROM Coords WHERE CoordsType = 1"), 1);  // the design row stays

  action.Start(GUID{});
  action.AddCoordinate(frame.At(1, 1), 2);
  action.Stop();  // no target id any more: nothing written
  EXPECT_EQ(Count("SELECT count(*) FROM Coords WHERE CoordsType = 2"), 1);

  // A stop before any record since the start keeps the id for the next stop.
  action.SetTargetPointId(target);
  action.Start(GUID{});
  action.Stop();
  EXPECT_EQ(action.GetTargetPointId(), target);
}

// A stop before the action was ever given a position has nothing to write: the design point is
// not moved to the empty record's position.
TEST_F(StakeSurveyOnMap, AStopBeforeAnyPositionLeavesTheTargetPointAsItWas) {
  SurveyTest::PlaneFrame frame;
  SURVEY::SurveySettingKeys keys;
  SURVEY::FillSettingKeys(keys, "Stng/Common/Survey/PointSurvey/");
  auto setting = std::make_shared<SURVEY::SurveySetting>(&keys);
  const GUID target = SURVEY::NewObjectGuid();
  CoordPoint design = frame.Origin();
  ASSERT_TRUE(SURVEY::StoreNewPoint(setting.get(), target, design, SURVEY::kEnteredCoordinate, {}, GUID{}));
  SURVEY::StakeSurvey action(9);
  action.SetSurveySetting(setting);
  action.SetTarget(design);
  action.SetTargetPointId(target);
  action.Start(GUID{});
  action.Stop();
  EXPECT_EQ(Count("SELECT count(*) FROM Coords WHERE CoordsType = 2"), 0);
  EXPECT_EQ(action.GetTargetPointId(), target);
}

// What the raw data and the event marks of a stake survey are named after: its target's stored
// name, nothing while it has no target.
TEST_F(StakeSurveyOnMap, TheCurrentPointNameIsTheTargetsStoredName) {
  SURVEY::SurveyManager manager;
  settings.Set("Stng/Survey/Actions/ActionType", L"StakeSurvey");
  manager.CreateSurveyAction(9);
  SURVEY::SurveySettingKeys keys;
  SURVEY::FillSettingKeys(keys, "Stng/Common/Survey/PointSurvey/");
  SURVEY::SurveySetting setting(&keys);
  settings.Set("Stng/Common/Survey/PointSurvey/Name", L"T17");
  const GUID target = SURVEY::NewObjectGuid();
  ASSERT_TRUE(SURVEY::StoreNewPoint(&setting, target, SurveyTest::PlaneFrame().Origin(), SURVEY::kEnteredCoordinate,
                                    {}, GUID{}));
  auto* stake = dynamic_cast<SURVEY::StakeSurvey*>(SURVEY::GetSurveyAction());
  ASSERT_NE(stake, nullptr);
  EXPECT_EQ(SURVEY::GetCurrentPointName(), L"");
  stake->SetTargetPointId(target);
  EXPECT_EQ(SURVEY::GetCurrentPointName(), L"T17");
  stake->SetTargetPointId(SURVEY::NewObjectGuid());  // not in the map
  EXPECT_EQ(SURVEY::GetCurrentPointName(), L"");
}

}  // namespace
