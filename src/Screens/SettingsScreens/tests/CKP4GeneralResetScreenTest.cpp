// Reset (290): its two buttons draw the nine-part background of their style.

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Screens/SettingsScreens/tests/SettingsScreensFixture.h"

namespace {

using CKP4GeneralResetScreenTest = SettingsScreensTest;

TEST_F(CKP4GeneralResetScreenTest, BothButtonsDrawTheNinePartBackground) {
  Show(290);
  for (const char* id : {"Reset to Factory Settings", "Clean GNSS Receiver NVRAM"}) {
    SCOPED_TRACE(id);
    auto* button = dynamic_cast<CKP4ButtonControl*>(Current()->FindAutoTestObject(id));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetBackgroundType(), StylesGen::bg_NineParts);
  }
}

}  // namespace
