// Mounting Method (210): the warning starts hidden and is first judged by the timer.

#include "Screens/ReceiverSettingsScreens/CKP4MountingMethod.h"
#include "Screens/ReceiverSettingsScreens/tests/ReceiverScreensFixture.h"

#include "Controls/Labels/CKP4LabelControl.h"

namespace {

using CKP4MountingMethodTest = ReceiverScreensTest;

// The three writes make the warning due before the screen opens: tilt on, levels on, compass off.
// Hidden right after Open() therefore means "not judged yet", not "no reason to warn"; only the
// turn of kWarningCheckMs milliseconds in Hold() brings it up.
TEST_F(CKP4MountingMethodTest, TheWarningStartsHiddenAndShowsWithTheFirstTimerTurn) {
  Write("Stng/Gnss/MountingMethod/AutoStartStopByTilt", L"on");
  Write("Stng/Gnss/MountingMethod/CorrectByLevels", L"on");
  Write("Stng/Gnss/MountingMethod/CorrectByCompass", L"off");
  Open(CKP4MountingMethod::kScreenId);
  auto* screen = dynamic_cast<CKP4MountingMethod*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->GetWarning()->IsInvisible()) << "hidden at first";
  Hold(int(CKP4MountingMethod::kWarningCheckMs));
  EXPECT_FALSE(screen->GetWarning()->IsInvisible());
}

}  // namespace
