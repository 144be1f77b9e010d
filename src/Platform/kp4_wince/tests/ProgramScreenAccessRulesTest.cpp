// The registry's access rules module over the survey manager's events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/kp4_wince/ProgramSeams.h"
#include "ScreenFramework/Access/CScreensAccessPermission.h"
#include "Survey/SurveyManager.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

// The rules are one of the modules the registry makes without a line of its own, and they stand
// published to the screen manager only while the module lives.
TEST(ProgramScreenAccessRulesTest, MadeSilentlyAndPublishedWhileTheModuleLives) {
  SURVEY::SurveyManager survey;
  KP4AppRegistry::ModulePtr rules;
  {
    TestSupport::LogCapture log;
    rules = AppStartup::CreateProgramScreenAccessRules();
    EXPECT_EQ(log.Text().find(L"ScreenAccessRules"), std::wstring::npos) << std::string(log.Text().begin(), log.Text().end());
  }
  ASSERT_NE(rules, nullptr);
  ScreensAccess::CScreensAccessPermission* published = ScreensAccess::GetScreensAccessPermission();
  ASSERT_NE(published, nullptr);
  // Inactive from the start; the survey manager's own events move the rule.
  std::vector<std::wstring> reasons;
  EXPECT_TRUE(published->IsAccessible(249, reasons));
  survey.GetEvent(SURVEY::kStartedEvent).Raise();
  EXPECT_FALSE(published->IsAccessible(249, reasons));
  EXPECT_EQ(reasons, std::vector<std::wstring>{L"survey is started"});
  survey.GetEvent(SURVEY::kStoppedEvent).Raise();
  EXPECT_TRUE(published->IsAccessible(249, reasons));
  rules.reset();
  EXPECT_EQ(ScreensAccess::GetScreensAccessPermission(), nullptr);
}

// With no survey manager yet the module is still made, silently, and stands published; its
// rule stays inactive since no survey events can reach it.
TEST(ProgramScreenAccessRulesTest, MadeWithoutASurveyManagerAndWithoutALine) {
  ASSERT_EQ(SURVEY::SurveyManager::GetInstance(), nullptr);
  KP4AppRegistry::ModulePtr rules;
  {
    TestSupport::LogCapture log;
    rules = AppStartup::CreateProgramScreenAccessRules();
    EXPECT_TRUE(log.Text().empty()) << std::string(log.Text().begin(), log.Text().end());
  }
  ASSERT_NE(rules, nullptr);
  ScreensAccess::CScreensAccessPermission* published = ScreensAccess::GetScreensAccessPermission();
  ASSERT_NE(published, nullptr);
  std::vector<std::wstring> reasons;
  EXPECT_TRUE(published->IsAccessible(249, reasons));
  rules.reset();
  EXPECT_EQ(ScreensAccess::GetScreensAccessPermission(), nullptr);
}

}  // namespace
