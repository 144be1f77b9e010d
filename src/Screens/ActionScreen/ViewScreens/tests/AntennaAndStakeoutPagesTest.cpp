// Screens 7 and 446 over the real settings model: the antenna type shown greyed, the slant and
// vertical choices excluding each other, the stake-out check box caption with its trailing blank,
// the twelve redraws, and the video-settings button that stays put while that screen is absent.

#include <gtest/gtest.h>

#include "Controls/Buttons/ValueButtons.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "ScreenFramework/Manager/tests/SettingsWorldTest.h"
#include "Screens/ActionScreen/ViewScreens/CKP4AntennaAndActionsScreen.h"
#include "Settings/Model/SettingsAccess.h"

namespace {

using namespace ActionScreen;

class AntennaAndStakeoutPagesTest : public SettingsWorldTest {
 protected:
  void SetUp() override {
    SettingsWorldTest::SetUp();
    ASSERT_TRUE(AntennaAndStakeoutPagesRegistered());
  }
  void Show(int id) {
    manager_->SwitchToScreen(id, nullptr, 1);
    RunSlide();
    RunUntilIdle();
  }
  void Tap(const std::string& id) {
    auto* control = dynamic_cast<CGUIObject*>(Current()->FindAutoTestObject(id));
    ASSERT_NE(control, nullptr) << id;
    const CGUIRect area = control->GetAbsRect();
    source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
    RunSlide();
  }
  static std::wstring Value(const char* id) { return Settings::GetObjectById(id)->GetValue(); }
};

TEST_F(AntennaAndStakeoutPagesTest, TheAntennaTypeIsShownGreyedAndTheOrientationsExcludeEachOther) {
  Show(CKP4AntennaAndActionsScreen::kScreenId);
  ASSERT_EQ(CurrentId(), CKP4AntennaAndActionsScreen::kScreenId);
  auto* type = dynamic_cast<CKP4ValueButtonControl*>(Current()->FindAutoTestObject("Internal"));
  ASSERT_NE(type, nullptr);
  EXPECT_TRUE(type->IsGrayedOut());
  Tap("Vertical");
  EXPECT_EQ(Value("Stng/Antenna/Orientation"), L"Vertical");
  Tap("Slant");
  EXPECT_EQ(Value("Stng/Antenna/Orientation"), L"Slant");
  // The "Actions" button stands in the middle of its row.
  const auto* actions = dynamic_cast<const CGUIObject*>(Current()->FindAutoTestObject("Actions"));
  ASSERT_NE(actions, nullptr);
  const CGUIRect area = actions->GetAbsRect();
  EXPECT_NEAR((area.x1 + area.x2) / 2, Current()->GetAbsRect().x1 + Current()->GetWidth() / 2, 2.0f);
}

TEST_F(AntennaAndStakeoutPagesTest, TheStakeoutPageRedrawsTwelveTimesAndKeepsItsCaptions) {
  Show(CKP4VisualStakeoutSettingsScreen::kScreenId);
  auto* page = dynamic_cast<CKP4VisualStakeoutSettingsScreen*>(Current());
  ASSERT_NE(page, nullptr);
  EXPECT_NE(Current()->FindAutoTestObject("Do not use height "), nullptr) << "the caption keeps its blank";
  for (int i = 0; i < 30; ++i) {
    clock_.Advance(100);
    Step();
  }
  EXPECT_EQ(page->GetRedrawCount(), 12);
  Tap("Do not use height ");
  EXPECT_EQ(Value("Stng/Camera/VisualStakeout/DoNotUseHeight"), L"on");
  Tap("Adjust video settings");
  EXPECT_EQ(CurrentId(), CKP4VisualStakeoutSettingsScreen::kScreenId) << "no video settings screen here";
}

}  // namespace
