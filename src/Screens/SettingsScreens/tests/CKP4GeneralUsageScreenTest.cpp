// Usage (293): "Reset Usage" acts on the screen it was made for, and on nothing once that screen
// is gone.

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Screens/SettingsScreens/CKP4GeneralUsageScreen.h"
#include "Screens/SettingsScreens/tests/SettingsScreensFixture.h"

namespace {

using CKP4GeneralUsageScreenTest = SettingsScreensTest;

TEST_F(CKP4GeneralUsageScreenTest, AResetStillQueuedWhenItsScreenWentDoesNothing) {
  usage_ = {7200, 3600, 1800, 900, 450};
  Show(CKP4GeneralUsageScreen::kScreenId);
  auto* button = dynamic_cast<CKP4ButtonControl*>(Current()->FindAutoTestObject("Reset Usage"));
  ASSERT_NE(button, nullptr);
  const CGUICommandPtr reset = button->GetCommand();
  ASSERT_TRUE(reset);
  Show(kHome);
  ASSERT_EQ(dynamic_cast<CKP4GeneralUsageScreen*>(Current()), nullptr);
  Run(reset);
  EXPECT_EQ(usage_[1], 3600) << "nothing was reset";

  Show(CKP4GeneralUsageScreen::kScreenId);
  Press("Reset Usage");
  EXPECT_EQ(usage_[0], 7200);
  EXPECT_EQ(usage_[1], 0);
}

}  // namespace
