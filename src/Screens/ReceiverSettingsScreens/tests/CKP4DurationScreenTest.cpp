// Duration: the row after the two choices follows them at the style's zero gap, and the
// choices touch each other.

#include "Controls/Choices/AdvancedChoices.h"
#include "Screens/ReceiverSettingsScreens/CKP4DurationScreen.h"
#include "Screens/ReceiverSettingsScreens/tests/ReceiverScreensFixture.h"

namespace {

using CKP4DurationScreenTest = ReceiverScreensTest;

}  // namespace

TEST_F(CKP4DurationScreenTest, TheDelayRowFollowsTheChoicesWithTheZeroGap) {
  Open(CKP4DurationScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4DurationScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  auto* delay = Find<CGUIObject>("Delay");
  ASSERT_NE(delay, nullptr);
  const float zero = screen->GetBuilder().GetLayout().GetVerticalGapZero();
  EXPECT_FLOAT_EQ(screen->GetTimedChoice()->GetAbsRect().y1, screen->GetManualChoice()->GetAbsRect().y2);
  EXPECT_FLOAT_EQ(delay->GetAbsRect().y1, screen->GetTimedChoice()->GetAbsRect().y2 + zero);
}
