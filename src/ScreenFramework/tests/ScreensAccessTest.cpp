#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "ScreenFramework/Access/CScreensAccessPermission.h"
#include "Survey/SurveyManager.h"

using ScreensAccess::CScreensAccessPermission;

namespace {

// The survey manager whose "started" and "stopped" events the rules follow.
struct Survey {
  SURVEY::SurveyManager manager;
  CScreensAccessPermission::Event& started = manager.GetEvent(SURVEY::kStartedEvent);
  CScreensAccessPermission::Event& stopped = manager.GetEvent(SURVEY::kStoppedEvent);
};

}  // namespace

TEST(ScreensAccessTest, ASurveyBlocksItsThreeScreensUntilItStops) {
  Survey survey;
  CScreensAccessPermission rules;
  std::vector<std::wstring> reasons{L"left from before"};
  for (int id : {4, 97, 249, 168}) {
    EXPECT_TRUE(rules.IsAccessible(id, reasons)) << id;
    EXPECT_TRUE(reasons.empty());
  }

  // The survey thread raises the events.
  std::thread([&] { survey.started.Raise(); }).join();
  for (int id : {4, 97, 249}) {
    EXPECT_FALSE(rules.IsAccessible(id, reasons)) << id;
    EXPECT_EQ(reasons, std::vector<std::wstring>{L"survey is started"});
  }
  EXPECT_TRUE(rules.IsAccessible(168, reasons));
  EXPECT_TRUE(reasons.empty());

  std::thread([&] { survey.stopped.Raise(); }).join();
  survey.stopped.Raise();
  EXPECT_TRUE(rules.IsAccessible(4, reasons));
  EXPECT_TRUE(reasons.empty());
  rules.SetState(static_cast<ScreensAccess::EState>(7), true);  // no such rule
  EXPECT_TRUE(rules.IsAccessible(97, reasons));
}

TEST(ScreensAccessTest, EventsAfterTheRulesWentReachNothing) {
  Survey survey;
  auto rules = std::make_unique<CScreensAccessPermission>();
  EXPECT_EQ(survey.started.SubscriberCount(), 1u);
  rules.reset();
  EXPECT_EQ(survey.started.SubscriberCount(), 0u);
  EXPECT_EQ(survey.stopped.SubscriberCount(), 0u);
  survey.started.Raise();
}

TEST(ScreensAccessTest, ARaiseThatOutlivesTheRulesIsHarmless) {
  // A raise copies its handlers before calling them: here the first handler (key 0) destroys
  // the rules, and the rules' own handler, already copied, still runs afterwards.
  Survey survey;
  auto rules = std::make_unique<CScreensAccessPermission>();
  survey.started.Subscribe([&] { rules.reset(); }, 0);
  survey.started.Raise();
  EXPECT_EQ(rules, nullptr);
  EXPECT_EQ(survey.started.SubscriberCount(), 1u);  // only the test's own handler is left
}

// The survey rule is the only one: the device screens, which only the menus keep for the
// extended mode, are open before and during a survey.
TEST(ScreensAccessTest, TheSurveyRuleIsTheOnlyRule) {
  Survey survey;
  CScreensAccessPermission rules;
  std::vector<std::wstring> reasons;
  for (const bool surveying : {false, true}) {
    if (surveying) survey.started.Raise();
    for (int id : {224, 222, 183, 211, 341, 342, 348, 351, 352, 411, 176, 402}) {
      EXPECT_TRUE(rules.IsAccessible(id, reasons)) << id;
      EXPECT_TRUE(reasons.empty()) << id;
    }
  }
}
