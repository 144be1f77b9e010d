// Timing (288) laid out: the first row begins right under the status bar.

#include "Screens/SettingsScreens/CKP4SetupTimingScreen.h"
#include "Screens/SettingsScreens/tests/SettingsScreensFixture.h"

namespace {

using CKP4SetupTimingScreenTest = SettingsScreensTest;

TEST_F(CKP4SetupTimingScreenTest, TheFirstRowStartsRightUnderTheStatusBar) {
  Show(CKP4SetupTimingScreen::kScreenId);
  ASSERT_NE(dynamic_cast<CKP4SetupTimingScreen*>(Current()), nullptr);
  auto* first = dynamic_cast<CGUIObject*>(Current()->FindAutoTestObject("24-Hours Time"));
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->GetAbsRect().y1, Current()->GetAbsRect().y1 + manager_->GetStatusBarHeight());
}

}  // namespace
