// Reset (290): the captions of its two tall buttons break into a second line instead of running
// past the button.

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Screens/SettingsScreens/tests/SettingsScreensFixture.h"

namespace {

using CKP4GeneralResetScreenTest = SettingsScreensTest;

TEST_F(CKP4GeneralResetScreenTest, BothCaptionsWrapIntoTheButtonsHeight) {
  Show(290);
  for (const char* id : {"Reset to Factory Settings", "Clean GNSS Receiver NVRAM"}) {
    SCOPED_TRACE(id);
    auto* button = dynamic_cast<CKP4ButtonControl*>(Current()->FindAutoTestObject(id));
    ASSERT_NE(button, nullptr);
    CGUIText* caption = button->GetInnerButton()->GetLabel();
    EXPECT_TRUE(caption->IsMultiLine());
    EXPECT_TRUE(caption->IsWordWrap());
  }
}

}  // namespace
