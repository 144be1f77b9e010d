/*
 * Checks that the registry builds actions through the factory it is given and hands the same
 * object back on later requests. The fixture's factory counts its calls in made_, which is how a
 * test tells a reused action from a new one.
 */
#include "Survey/SurveyRegistry.h"

#include "Survey/SurveyManager.h"

#include "SurveyTestKit.h"

#include <gtest/gtest.h>

namespace {

class Registry : public SurveyTest::SurveyEnvironmentTest {
 protected:
  // The setting is copied into settings_ before it is moved on; in the other order the list would
  // hold an empty pointer.
  SURVEY::SurveyRegistry registry_{[this](int type, std::shared_ptr<SURVEY::ISurveySetting> setting) {
    ++made_;
    settings_.push_back(setting);
    return SURVEY::SurveyManager::CreateSurveyAction(type, std::move(setting));
  }};
  int made_ = 0;
  std::vector<std::shared_ptr<SURVEY::ISurveySetting>> settings_;
};

TEST_F(Registry, ADummyIsMadeOnRequestAndKept) {
  EXPECT_FALSE(registry_.HasCurrentAction());
  const auto first = registry_.GetCurrentAction();
  EXPECT_EQ(first->GetType(), 0);
  EXPECT_EQ(registry_.GetCurrentAction(), first);
  EXPECT_TRUE(registry_.HasCurrentAction());
}

TEST_F(Registry, EachTypeIsMadeOnceAndKeepsItsState) {
  settings.Set("Stng/Survey/Actions/ActionType", L"PointSurvey");
  registry_.CreateCurrentAction(1);
  const auto point = registry_.GetCurrentAction();
  point->SetMode(7);
  settings.Set("Stng/Survey/Actions/ActionType", L"ParcelSurvey");
  registry_.CreateCurrentAction(2);
  settings.Set("Stng/Common/Survey/ParcelSurvey/Name", L"V9");
  // Every setting reads the one keys record, now the parcel survey's.
  EXPECT_EQ(settings_.front()->GetPointName(), L"V9");
  registry_.CreateCurrentAction(1);
  EXPECT_EQ(registry_.GetCurrentAction(), point);
  EXPECT_EQ(point->GetMode(), 7);
  EXPECT_EQ(made_, 2);
  // Type 15 ends in an action of type 0, and the count rises from 2 to 3 because this test had
  // made no dummy before.
  registry_.CreateCurrentAction(15);
  EXPECT_EQ(registry_.GetCurrentAction()->GetType(), 0);
  EXPECT_EQ(made_, 3);
}

}  // namespace
