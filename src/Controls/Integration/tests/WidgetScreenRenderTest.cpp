// A scripted session over a small screen of themed controls: a tap on a check box, the action
// key on the focused button, a tap on another button, a button greyed out by its command. What
// the screen shows is read back by pixels; each command runs once.

#include <gtest/gtest.h>

#include "Controls/Base/tests/ShownTestCommand.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Sliders/CKP4Slider.h"
#include "Controls/Integration/tests/WidgetPanelHarness.h"
#include "GuiKit/tests/render/RenderTestSupport.h"
#include "StyleAccessors.h"

namespace {

class CountedCommand : public ShownTestCommand {
 public:
  int runs = 0;
  bool available = true;
  bool CanExecute() override { return available; }
  void Execute() override { ++runs; }
};

}  // namespace

class WidgetScreenRenderTest : public KitWorldTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartProgramDrawing()) << "headless EGL is not available";
    StartKitWorld();
  }
  void TearDown() override {
    StopKitWorld();
    StopProgramDrawing();
  }
  void Turn() {
    for (int i = 0; i < 20 && (source_->GetPendingCount() > 0 || CGUICommandHandler::Instance().HasPendingCommands());
         ++i) {
      root_->RunOnce();
    }
    CGfxWrap::GetInstance()->Refresh();
    root_->Redraw();
  }
  static CGUIColor Pixel(int x, int y) { return KitScreenshot::ReadPixel(x, y); }
};

TEST_F(WidgetScreenRenderTest, AScriptedSessionChangesWhatTheScreenShows) {
  const auto templates = DefaultTemplates();
  auto* box = new CKP4CheckBoxControl(root_.get(), 400, 60, templates, nullptr, 100);
  box->SetXPos(50);
  box->SetYPos(40);
  SmartPtr::SharedPtr<CountedCommand> first(new CountedCommand), second(new CountedCommand);
  auto* ok = new CKP4ButtonControl(root_.get(), 300, 60, templates, nullptr, 101);
  ok->SetXPos(50);
  ok->SetYPos(140);
  ok->SetCommand(first);
  auto* other = new CKP4ButtonControl(root_.get(), 300, 60, templates, nullptr, 102);
  other->SetXPos(50);
  other->SetYPos(240);
  other->SetCommand(second);
  Turn();

  // The check mark: its picture's centre before and after the tap.
  CKP4CheckBox* mark = box->GetCheckMark();
  const int markX = static_cast<int>(mark->GetAbsXPos() + mark->GetWidth() / 2);
  const int markY = static_cast<int>(mark->GetAbsYPos() + mark->GetHeight() / 2);
  // The row's own background beside the mark is what shows through the mark's clear parts.
  const CGUIColor row = Pixel(static_cast<int>(mark->GetAbsXPos()) - 20, markY);
  const CGUIColor before = Pixel(markX, markY);
  EXPECT_TRUE(SameColour(before, PictureCentreOver(IMG_CONTROLS_CHECKBOXEMPTY, row), 12));
  source_->PostTap(200, 70);
  Turn();
  EXPECT_TRUE(box->IsChecked());
  EXPECT_TRUE(SameColour(Pixel(markX, markY), PictureCentreOver(IMG_CONTROLS_CHECKBOXSELECTED, row), 12));
  EXPECT_FALSE(SameColour(Pixel(markX, markY), before, 12));

  // The action key on the focused button runs its command once.
  ASSERT_TRUE(ok->FocusFirst());
  source_->PostKeyPress(0x0D);
  Turn();
  EXPECT_EQ(first->runs, 1);
  EXPECT_EQ(second->runs, 0);

  source_->PostTap(200, 270);
  Turn();
  EXPECT_EQ(second->runs, 1);
  EXPECT_EQ(first->runs, 1);

  // A command that cannot run greys its button: the Disabled pictures, and taps do nothing.
  second->available = false;
  other->Refresh();
  Turn();
  const int centreImage = other->GetBackgrounds().Disabled().GetImgCornersCentre();
  EXPECT_TRUE(SameColour(Pixel(200, 270), PictureCentreOver(centreImage), 16));
  source_->PostTap(200, 270);
  Turn();
  EXPECT_EQ(second->runs, 1);

  // Dragging the slider's knob to the right end moves the value and the knob's picture.
  auto* slider = new CKP4Slider(root_.get(), 50, 360, 400, 40, 0, 0, 100, 10);
  Turn();
  const CGUIColor knobBefore = Pixel(60, 380);
  source_->PostMouse(ET_LBUTTONDOWN, 60, 380);
  source_->PostMouse(ET_MOUSEMOVE_PRESSED, 250, 380);
  source_->PostMouse(ET_MOUSEMOVE_PRESSED, 449, 380);
  source_->PostMouse(ET_LBUTTONUP, 449, 380);
  Turn();
  EXPECT_EQ(slider->GetValue(), 100);
  EXPECT_FALSE(SameColour(Pixel(60, 380), knobBefore, 4));
}
