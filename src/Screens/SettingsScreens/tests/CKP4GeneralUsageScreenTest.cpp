// Usage (293): "Reset Usage" acts on the screen it was made for, and on nothing once that screen
// is gone; the two rows of headings are laid out alike.

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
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

// The device headings keep the grid's own gaps between their cells, as the two headings above do.
TEST_F(CKP4GeneralUsageScreenTest, TheDeviceHeadingsAreSpacedLikeTheHeadingsAbove) {
  Show(CKP4GeneralUsageScreen::kScreenId);
  const auto left = [this](const char* id) {
    auto* label = dynamic_cast<CKP4LabelControl*>(Current()->FindAutoTestObject(id));
    EXPECT_NE(label, nullptr) << id;
    return label ? label->GetAbsXPos() : 0;
  };
  const auto pitch = left("Since Reset") - left("Total Usage");
  EXPECT_GT(pitch, 0);
  EXPECT_EQ(left("Comm") - left("GNSS"), pitch);
  EXPECT_EQ(left("WinCE") - left("Comm"), pitch);
}

}  // namespace
