// The small view screens over the real settings model: a check box of 445 writes its own setting
// only, a command-less button of 441 opens nothing while "View Photos" does, 443 shows its sample
// title, and the two pictures of 221 take the focus in turn.

#include <gtest/gtest.h>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "ScreenFramework/Manager/tests/SettingsWorldTest.h"
#include "Screens/ActionScreen/ViewScreens/ViewScreens.h"
#include "Settings/Model/SettingsAccess.h"

namespace {

using namespace ActionScreen;

class ViewScreensTest : public SettingsWorldTest {
 protected:
  void SetUp() override {
    SettingsWorldTest::SetUp();
    ASSERT_TRUE(ViewScreensRegistered());
  }
  void Show(int id) {
    manager_->SwitchToScreen(id, nullptr, 1);
    RunSlide();
    RunUntilIdle();
  }
  void Tap(const std::string& id) {
    auto* object = Current()->FindAutoTestObject(id);
    ASSERT_NE(object, nullptr) << id;
    auto* control = dynamic_cast<CGUIObject*>(object);
    ASSERT_NE(control, nullptr);
    const CGUIRect area = control->GetAbsRect();
    source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
    RunSlide();
  }
  static std::wstring Value(const char* id) { return Settings::GetObjectById(id)->GetValue(); }
};

TEST_F(ViewScreensTest, ACheckBoxWritesOnlyItsOwnSetting) {
  Show(CKP4ViewScreen::kScreenId);
  ASSERT_EQ(CurrentId(), CKP4ViewScreen::kScreenId);
  for (const CKP4ViewScreen::Box& box : CKP4ViewScreen::kBoxes) EXPECT_EQ(Value(box.setting), L"on") << box.setting;
  auto* box = dynamic_cast<CKP4CheckBoxControl*>(Current()->FindAutoTestObject("Stand-alone Position"));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsChecked());
  Tap("Stand-alone Position");
  EXPECT_EQ(Value("Stng/ActionScreen/View/standalne_position"), L"off");
  EXPECT_EQ(Value("Stng/ActionScreen/View/background_map"), L"on");
  EXPECT_EQ(Value("Stng/ActionScreen/View/bottom_camera"), L"on");
}

TEST_F(ViewScreensTest, ViewDataOpensItsTargetsAndItsOtherButtonsDoNothing) {
  Show(CKP4ViewDataScreen::kScreenId);
  ASSERT_EQ(CurrentId(), CKP4ViewDataScreen::kScreenId);
  for (const char* idle : {"SNR Plot", "Delete Audio"}) {
    Tap(idle);
    EXPECT_EQ(CurrentId(), CKP4ViewDataScreen::kScreenId) << idle;
  }
  Tap("View Photos");
  ASSERT_EQ(CurrentId(), CKP4ViewPhotosScreen::kScreenId);
  EXPECT_EQ(Current()->GetTitle().ToWide(), CKP4ViewPhotosScreen::kSampleTitle);
  // The button column beside the picture ends on the display: the theme's quarter width from
  // x 640 would end at 830, the captions cut at the edge.
  int buttons = 0;
  for (std::size_t i = 0; i < Current()->GetNumberOfChildren(); ++i) {
    auto* button = dynamic_cast<CKP4ButtonControl*>(Current()->GetChild(i));
    if (button == nullptr) continue;
    ++buttons;
    EXPECT_LE(button->GetAbsRect().x2, 800.0f) << button->GetAbsRect().x1;
  }
  EXPECT_EQ(buttons, 3);
}

TEST_F(ViewScreensTest, TheQualityPicturesTakeTheFocusInTurn) {
  Show(CKP4PositionQualityIndicesScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4PositionQualityIndicesScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->GetUpper()->IsFocussable());
  EXPECT_TRUE(screen->GetLower()->IsFocussable());
  EXPECT_GT(screen->GetLower()->GetAbsYPos(), screen->GetUpper()->GetAbsYPos());
}

// At the picture's own 400 x 384 two graphs are twice as tall as the room above the bottom line:
// the upper one was cut at its foot, the lower one lay below the screen. Both pictures stand whole
// in the room, one above the other, in the picture's proportions.
TEST_F(ViewScreensTest, BothQualityPicturesStandWholeAboveTheBottomLine) {
  gfx_->SetImageSize(IMG_CONTROLS_BATTERY_BATSTATISTICS, 400, 384);
  Show(CKP4PositionQualityIndicesScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4PositionQualityIndicesScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  const float bottom = screen->GetAbsRect().y1 + screen->GetBuilder().GetGrid().area.y2;
  for (const CGUICompositeObject* graph : {static_cast<const CGUICompositeObject*>(screen->GetUpper()),
                                           static_cast<const CGUICompositeObject*>(screen->GetLower())}) {
    ASSERT_EQ(graph->GetNumberOfChildren(), 1u);
    const CGUIRect picture = graph->GetChild(0)->GetAbsRect();
    EXPECT_LE(picture.y2, bottom);
    EXPECT_LE(picture.x2, screen->GetAbsRect().x2);
    EXPECT_GT(picture.GetHeight(), 100);
    EXPECT_NEAR(picture.GetWidth() / picture.GetHeight(), 400.0 / 384.0, 0.02);
  }
  EXPECT_LE(screen->GetUpper()->GetAbsRect().y2, screen->GetLower()->GetAbsRect().y1) << "one above the other";
}

}  // namespace
