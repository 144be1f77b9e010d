#include <gtest/gtest.h>

#include "Survey/SurveyManager.h"


#include "Survey/AveragingActions.h"
#include "Survey/FixedBaseStation.h"
#include "Survey/OffsetActions.h"
#include "Survey/StakeActions.h"
#include "Survey/TrackActions.h"

namespace {

template <class T>
bool Is(const std::shared_ptr<SURVEY::ISurveyAction>& action) {
  return std::dynamic_pointer_cast<T>(action) != nullptr;
}

TEST(ActionFactory, EveryTypeGetsItsActionAndModeAndTheOffsetsTheirTask) {
  using Check = bool (*)(const std::shared_ptr<SURVEY::ISurveyAction>&);
  const struct {
    int type;
    Check is;
    int mode;
  } table[] = {
      {4, &Is<SURVEY::CSurveyTrajectory>, 2},  {5, &Is<SURVEY::SurveyStopAndGo>, 2},
      {6, &Is<SURVEY::SurveyStopAndGo>, 2},    {7, &Is<SURVEY::CSurveyStakeOut>, 0},
      {8, &Is<SURVEY::CSurveyStakeLine>, 0},   {9, &Is<SURVEY::StakeSurvey>, 0},
      {10, &Is<SURVEY::SurveyFixedBaseStation>, 0}, {11, &Is<SURVEY::SurveyMonitorStructure>, 0},
      {12, &Is<SURVEY::SurveyOffset>, 1},      {13, &Is<SURVEY::SurveyOffset>, 1},
      {14, &Is<SURVEY::SurveyOffset>, 1},
  };
  for (const auto& row : table) {
    const auto action = SURVEY::SurveyManager::CreateSurveyAction(row.type, nullptr);
    EXPECT_TRUE(row.is(action)) << row.type;
    EXPECT_EQ(action->GetType(), row.type);
    EXPECT_EQ(action->GetMode(), row.mode) << row.type;
  }
  auto task = [](int type) { return std::dynamic_pointer_cast<SURVEY::SurveyOffset>(SURVEY::SurveyManager::CreateSurveyAction(type, nullptr))->GetTask(); };
  EXPECT_TRUE(std::dynamic_pointer_cast<SURVEY::CoGoOffsetOfflineTask>(task(12)));
  EXPECT_TRUE(std::dynamic_pointer_cast<SURVEY::CoGoOffsetTraverseTask>(task(13)));
  EXPECT_TRUE(std::dynamic_pointer_cast<SURVEY::CoGoOffsetIntersectionTask>(task(14)));
  EXPECT_EQ(SURVEY::SurveyManager::CreateSurveyAction(15, nullptr)->GetType(), 0);
}

}  // namespace
