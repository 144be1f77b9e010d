// The registry's access rules module over the survey manager's events.

#include <gtest/gtest.h>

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
  EXPECT_NE(ScreensAccess::GetScreensAccessPermission(), nullptr);
  rules.reset();
  EXPECT_EQ(ScreensAccess::GetScreensAccessPermission(), nullptr);
}

}  // namespace
