#include "Survey/OffsetActions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MapFixture.h"
#include "PlaneFrame.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"
#include "Survey/SurveyStorage.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class OffsetTasks : public SurveyTest::SurveyEnvironmentTest {
 protected:
  // Point 1 is the frame's origin, so the task's plane is the frame's.
  template <class Task>
  void Feed(Task& task, double n2, double e2) {
    task.SetInputIndex(1);
    task.AddPoint(frame.Origin());
    task.SetInputIndex(2);
    task.AddPoint(frame.At(n2, e2));
  }
  void ExpectAt(SURVEY::ICoGoTask& task, double north, double east) {
    CoordPoint result;
    ASSERT_TRUE(task.GetResult(result));
    const CoordPoint onPlane = frame.OnPlane(result);
    EXPECT_NEAR(onPlane.GetNorth(), north, 1e-4);
    EXPECT_NEAR(onPlane.GetEast(), east, 1e-4);
  }
  SurveyTest::PlaneFrame frame;
};

TEST_F(OffsetTasks, IntersectionTakesTheChosenSide) {
  SURVEY::CoGoOffsetIntersectionTask task;
  Feed(task, 0, 6);
  task.SetDistance1(5);
  CoordPoint result;
  EXPECT_FALSE(task.GetResult(result));  // distance 2 not entered
  task.SetDistance2(5);
  ExpectAt(task, 4, 3);  // side 1: left of the direction east
  task.SetSide(2);
  ExpectAt(task, -4, 3);
  task.SetDistance1(3);
  task.SetDistance2(1);  // 3 + 1 < 6: no intersection
  EXPECT_FALSE(task.GetResult(result));
}

TEST_F(OffsetTasks, OfflinePointAndItsFoot) {
  SURVEY::CoGoOffsetOfflineTask task;
  Feed(task, 10, 0);
  task.SetAlongDistance(4);
  task.SetOffsetDistance(2);
  ExpectAt(task, 4, 2);  // positive offset: right of the direction north
  const CoordPoint foot = frame.OnPlane(task.GetFootPoint());
  EXPECT_NEAR(foot.GetNorth(), 4, 1e-4);
  EXPECT_NEAR(foot.GetEast(), 0, 1e-4);
  task.SetOffsetDistance(std::nan(""));
  CoordPoint result;
  EXPECT_FALSE(task.GetResult(result));
}

TEST_F(OffsetTasks, OfflineOffsetKeepsItsSideForEitherSignOfTheAlongDistance) {
  // The line runs north from the origin; right of it is east whatever the along distance's sign.
  struct Case {
    double along, offset, north, east;
  };
  const Case cases[] = {{4, 2, 4, 2}, {4, -2, 4, -2}, {-4, 2, -4, 2}, {-4, -2, -4, -2}, {0, 3, 0, 3}, {0, -3, 0, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "along " << c.along << " offset " << c.offset);
    SURVEY::CoGoOffsetOfflineTask task;
    Feed(task, 10, 0);
    task.SetAlongDistance(c.along);
    task.SetOffsetDistance(c.offset);
    ExpectAt(task, c.north, c.east);
    const CoordPoint foot = frame.OnPlane(task.GetFootPoint());
    EXPECT_NEAR(foot.GetNorth(), c.north, 1e-4);
    EXPECT_NEAR(foot.GetEast(), 0, 1e-4);
  }
}

TEST_F(OffsetTasks, TraverseTurnsClockwiseFromTheBacksight) {
  SURVEY::CoGoOffsetTraverseTask task;
  Feed(task, 10, 0);
  task.SetDistance(5);
  task.SetHeightDifference(0);
  task.SetAngle(kPi / 2);
  ExpectAt(task, 10, -5);
  task.SetAngle(kPi);  // continues the line beyond point 2
  ExpectAt(task, 15, 0);
  task.SetDistance(0);
  ExpectAt(task, 10, 0);
}

TEST_F(OffsetTasks, ASecondPointOfTheSameIndexReplacesTheFirst) {
  SURVEY::CoGoOffsetOfflineTask task;
  Feed(task, 10, 0);
  task.AddPoint(frame.At(0, 10));  // index 2 again: the line now runs east
  task.SetAlongDistance(4);
  task.SetOffsetDistance(0);
  ExpectAt(task, 0, 4);
  CoordPoint second;
  ASSERT_TRUE(task.GetPoint(2, second));
  EXPECT_NEAR(frame.OnPlane(second).GetEast(), 10, 1e-4);
}

class OffsetSurvey : public SurveyTest::MapFixture {};

TEST_F(OffsetSurvey, MeasuredPointsFeedTheTaskAndFinishStoresTheResult) {
  SurveyTest::PlaneFrame frame;
  SURVEY::SurveySettingKeys keys;
  SURVEY::FillSettingKeys(keys, "Stng/Common/Survey/PointSurvey/");
  const std::shared_ptr<SURVEY::ISurveyAction> action =
      SURVEY::SurveyManager::CreateSurveyAction(12, std::make_shared<SURVEY::SurveySetting>(&keys));
  auto offset = std::dynamic_pointer_cast<SURVEY::SurveyOffset>(action);
  ASSERT_TRUE(offset);
  auto task = std::dynamic_pointer_cast<SURVEY::CoGoOffsetOfflineTask>(offset->GetTask());
  ASSERT_TRUE(task);

  const GUID firstId = SURVEY::NewObjectGuid();
  action->Start(firstId);
  action->Stop();  // no record since the start: nothing handed over
  CoordPoint none;
  EXPECT_FALSE(task->GetPoint(1, none));
  action->Start(SURVEY::NewObjectGuid());
  action->AddCoordinate(frame.Origin(), 2);
  action->Stop();
  task->SetInputIndex(2);
  action->Start(SURVEY::NewObjectGuid());
  action->AddCoordinate(frame.At(10, 0), 2);
  action->Stop();
  EXPECT_EQ(action->GetObjectId(), firstId);  // one offset point keeps its first id

  task->SetAlongDistance(4);
  task->SetOffsetDistance(2);
  action->Finish();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), 1);
  EXPECT_NE(action->GetObjectId(), firstId);  // renewed for the next result
}

// A result whose points reached the task without a measurement of this action is stored as
// measured, never with coordinate type 0.
TEST_F(OffsetSurvey, AResultWithoutAnyStopIsStoredAsMeasured) {
  SurveyTest::PlaneFrame frame;
  SURVEY::SurveySettingKeys keys;
  SURVEY::FillSettingKeys(keys, "Stng/Common/Survey/PointSurvey/");
  const std::shared_ptr<SURVEY::ISurveyAction> action =
      SURVEY::SurveyManager::CreateSurveyAction(12, std::make_shared<SURVEY::SurveySetting>(&keys));
  auto task = std::dynamic_pointer_cast<SURVEY::CoGoOffsetOfflineTask>(
      std::dynamic_pointer_cast<SURVEY::SurveyOffset>(action)->GetTask());
  ASSERT_TRUE(task);
  task->SetInputIndex(1);
  task->AddPoint(frame.Origin());
  task->SetInputIndex(2);
  task->AddPoint(frame.At(10, 0));
  task->SetAlongDistance(4);
  task->SetOffsetDistance(2);
  action->MarkObjectOpen();  // as the offset screens compute without a start
  action->Finish();
  EXPECT_EQ(Text("SELECT group_concat(CoordsType) FROM Coords"), "2");
}

}  // namespace
