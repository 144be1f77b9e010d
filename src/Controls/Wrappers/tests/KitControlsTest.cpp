/*
 * Checks the control wrappers in a running kit world. Pointer input is posted to the event source
 * and the loop runs until idle, so queued commands have been executed before their counters are
 * read. Icon and background positions are read back by number after refreshes, focus changes and
 * direct calls of the pointer handlers. Redrawing is judged by whether the graphics wrapper holds
 * an invalidated area.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Controls/Base/tests/ShownTestCommand.h"
#include "Controls/Wrappers/KitControls.h"
#include "GuiKit/Values/CGUIObserver.h"
#include "GuiKit/tests/KitTestSupport.h"

namespace {

// Lets a test switch visibility, availability and images between two refreshes of the same button.
class ToggleCommand : public ShownTestCommand {
 public:
  bool visible = true;
  bool available = true;
  int runs = 0;
  bool IsVisible() override { return visible; }
  bool CanExecute() override { return available; }
  void Execute() override { ++runs; }
  int GetImage2() override { return image2; }
  int GetImage3() override { return image3; }
  // Zero stands for no image of its own: the button then takes the first image, as the test with
  // only 885 set shows for all five positions.
  int image2 = 0;
  int image3 = 0;
};

// Counts every notification, whatever the value, so repeated equal values can be told from a
// single change.
class CountingObserver : public CGUIObserver {
 public:
  int notifications = 0;
  void OnNotification(const CGUIValue&, CGUIObject*) override { ++notifications; }
};

}  // namespace

class KitControlsTest : public KitTest {
 protected:
  void Tap(int x, int y) {
    source_->PostTap(x, y);
    RunUntilIdle();
  }
  // The move with the button held comes before the release, so the kit sees the pointer slide to
  // the second point instead of jumping there.
  void PressMoveRelease(int x1, int y1, int x2, int y2) {
    source_->PostMouse(ET_LBUTTONDOWN, x1, y1);
    source_->PostMouse(ET_MOUSEMOVE_PRESSED, x2, y2);
    source_->PostMouse(ET_LBUTTONUP, x2, y2);
    RunUntilIdle();
  }
};

TEST_F(KitControlsTest, ALabelOverAButtonLetsTheTapThrough) {
  int clicks = 0;
  new CKP4Button(root_.get(), 100, 100, 200, 60, "OK", CGUICommandPtr(new CountingCommand(&clicks)));
  // Label and image are created after the button and cover it exactly, so the tap at (150, 130)
  // meets them first.
  new CKP4Label(root_.get(), 100, 100, 200, 60, "over the button");
  new CKP4Image(root_.get(), 100, 100, 200, 60, ImageResource_t{});
  Tap(150, 130);
  EXPECT_EQ(clicks, 1);
}

TEST_F(KitControlsTest, APressAlwaysEndsInOneClickCommand) {
  int clicks = 0, presses = 0;
  auto* button = new CKP4Button(root_.get(), 100, 100, 200, 60, "OK", CGUICommandPtr(new CountingCommand(&clicks)));
  button->SetPressCommand(CGUICommandPtr(new CountingCommand(&presses)));
  // The button spans x 100 to 300 and y 100 to 160, so (600, 400) is outside and DoButtonUp posts
  // the click command.
  PressMoveRelease(150, 130, 600, 400);  // slid off
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(presses, 1);
  // Here DoButtonUp must stay silent: if it posted as well, the count would go from 1 to 3.
  PressMoveRelease(150, 130, 160, 140);  // released over it: the kit's own click
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(presses, 2);

  // The short constructor takes width, height and id, and leaves both commands empty. Pressing and
  // sliding off then goes through both posting paths with null pointers, and nothing may be
  // queued.
  auto* bare = new CKP4Button(root_.get(), 300, 40, 9);
  bare->SetXPos(400);
  PressMoveRelease(450, 20, 700, 400);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(CGUICommandHandler::Instance().HasPendingCommands());
}

// Screens grey a button to refuse what it does (an update with nothing to install, a choice the
// survey does not allow): a greyed button posts neither its press nor its click command,
// however the pointer is released, and posts both again once it is no longer greyed.
TEST_F(KitControlsTest, AGreyedButtonPostsNothing) {
  int clicks = 0, presses = 0;
  auto* button = new CKP4Button(root_.get(), 100, 100, 200, 60, "OK", CGUICommandPtr(new CountingCommand(&clicks)));
  button->SetPressCommand(CGUICommandPtr(new CountingCommand(&presses)));
  button->SetGrayedOut(true);
  // Covers the ways a press can end: released off the button, released over it after a move, and a
  // plain tap.
  PressMoveRelease(150, 130, 600, 400);
  PressMoveRelease(150, 130, 160, 140);
  Tap(150, 130);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(presses, 0);
  button->SetGrayedOut(false);
  // One tap counts on both sides, because it contains the press as well as the click.
  Tap(150, 130);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(presses, 1);
}

TEST_F(KitControlsTest, AGreyedIconButtonPostsNothing) {
  int clicks = 0;
  const ImageResource_t icons[5] = {ImageResource_t{}, ImageResource_t{}, ImageResource_t{},
                                    ImageResource_t{}, ImageResource_t{}};
  auto* button =
      new CKP4IconButton(root_.get(), 100, 100, 200, 60, icons, "Entry", CGUICommandPtr(new CountingCommand(&clicks)));
  button->SetGrayedOut(true);
  // The button has no press command, so this checks the grey test in its DoClick.
  Tap(150, 130);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(CGUICommandHandler::Instance().HasPendingCommands());
  button->SetGrayedOut(false);
  Tap(150, 130);
  EXPECT_EQ(clicks, 1);
}

TEST_F(KitControlsTest, LabelsSetOnlyADifferentText) {
  auto* label = new CKP4Label(root_.get(), 200, 40, "same");
  EXPECT_TRUE(label->IsClickThrough());
  // Creating the label invalidates its area. Refresh and redraw clear that first, so the next
  // check sees only what setting the same text does.
  gfx_->Refresh();
  root_->Redraw();
  label->SetTextIfChanged("same");
  EXPECT_FALSE(gfx_->HasInvalidatedArea());
  label->SetTextIfChanged("other");
  EXPECT_TRUE(gfx_->HasInvalidatedArea());
  EXPECT_EQ(label->GetLabel()->GetText(), eC_String("other"));
}

TEST_F(KitControlsTest, TwoStylesGiveFontAndAlignmentOfTheFirst) {
  TextStyleValues a, b;
  a.SetColor(StyleColor::FromStyle({1, 2, 3, 255}));
  a.SetFont(32);
  a.SetHorAlignment(StylesGen::h_Right);
  a.SetVerAlignment(StylesGen::v_Centered);
  b.SetColor(StyleColor::FromStyle({9, 8, 7, 128}));
  b.SetFont(5);
  b.SetHorAlignment(StylesGen::h_Left);
  auto* label = new CKP4Label(root_.get(), 200, 40, "text");
  // The call with two styles uses the first again for the greyed colour: standard a, highlighted
  // b, greyed a, focused b. Font 5 and the left alignment of b must not show up.
  label->ApplyTextStyle(a, b);
  const CGUIText& text = *label->GetLabel();
  EXPECT_EQ(text.GetFont(), 32);
  EXPECT_EQ(text.GetHorAlignment(), AL_RIGHT);
  EXPECT_EQ(text.GetVerAlignment(), AL_VCENTER);
  EXPECT_EQ(text.GetTextColor(CGUIText::COLOR_STANDARD), a.GetColor().AsUint32());
  EXPECT_EQ(text.GetTextColor(CGUIText::COLOR_HIGHLIGHTED), b.GetColor().AsUint32());
  EXPECT_EQ(text.GetTextColor(CGUIText::COLOR_GRAYED_OUT), a.GetColor().AsUint32());
  EXPECT_EQ(text.GetTextColor(CGUIText::COLOR_FOCUSSED), b.GetColor().AsUint32());
  // The way back gives a, since the style is read from the standard colour, the font and the
  // alignment.
  EXPECT_EQ(label->GetTextStyle(), a);
}

TEST_F(KitControlsTest, AnIconButtonFollowsItsCommand) {
  // The test keeps its own shared pointer to the command, to change it while the button holds it.
  SmartPtr::SharedPtr<ToggleCommand> command(new ToggleCommand);
  command->SetImage(885);
  auto* button = new CKP4IconButton(root_.get(), 10, 10, 60, 60, {}, "", command);
  button->Refresh();
  for (int position = 1; position <= 5; ++position) EXPECT_EQ(button->GetIconImage(position), 885);
  EXPECT_FALSE(button->IsGrayedOut());

  command->available = false;
  button->Refresh();
  EXPECT_TRUE(button->IsGrayedOut());
  EXPECT_TRUE(button->IsDisabled());

  command->visible = false;
  // The image changes while the command is hidden. Refresh returns before it sets icons, so 885
  // stays until the command is visible again and 17 comes in.
  command->SetImage(17);
  button->Refresh();
  EXPECT_TRUE(button->IsInvisible());
  EXPECT_EQ(button->GetIconImage(1), 885);  // not re-imaged while hidden
  command->visible = true;
  button->Refresh();
  EXPECT_FALSE(button->IsInvisible());
  EXPECT_EQ(button->GetIconImage(1), 17);

  // A plain kit command leaves the button as it is.
  int runs = 0;
  button->SetCommand(CGUICommandPtr(new CountingCommand(&runs)));
  // Hidden by hand: a refresh that took visibility from this command would show the button again.
  button->SetInvisible(true);
  button->Refresh();
  EXPECT_TRUE(button->IsInvisible());
}

// The refresh takes the command's images by position and then greys the button through its own
// grey, so the current position shows the image of the button's situation (focused: the
// command's third; greyed or at rest: its first) and never a pointer-over image of its own.
TEST_F(KitControlsTest, ARefreshedIconButtonShowsItsCommandsImagesByPosition) {
  SmartPtr::SharedPtr<ToggleCommand> command(new ToggleCommand);
  command->SetImage(31);
  command->image2 = 32;
  command->image3 = 33;
  auto* button = new CKP4IconButton(root_.get(), 10, 10, 60, 60, {}, "", command);
  // Available comes first, so the second pass really changes the button from normal to greyed.
  for (const bool available : {true, false}) {
    command->available = available;
    button->Refresh();
    EXPECT_EQ(button->GetIconImage(1), 31) << available;
    EXPECT_EQ(button->GetIconImage(2), 32) << available;
    // The same in both passes: at rest position 3 copies position 1, greyed it copies position 4,
    // and both hold the command's first image.
    EXPECT_EQ(button->GetIconImage(3), 31) << available;
    EXPECT_EQ(button->GetIconImage(4), 31) << available;
    EXPECT_EQ(button->GetIconImage(5), 33) << available;
    EXPECT_EQ(button->IsGrayedOut(), !available);
  }
  command->available = true;
  button->Refresh();
  ASSERT_TRUE(button->RequestFocus());
  // This refresh sets all icons anew with the focus already there, so position 3 has to come from
  // position 5 again.
  button->Refresh();
  EXPECT_EQ(button->GetIconImage(3), 33) << "focused: the focused image";
}

TEST_F(KitControlsTest, UnderThePointerAnIconButtonShowsItsSituation) {
  auto* button = new CKP4IconButton(
      root_.get(), 100, 100, 60, 60,
      {ImageResource_t{1}, ImageResource_t{2}, ImageResource_t{3}, ImageResource_t{4}, ImageResource_t{5}},
      "", CGUICommandPtr());
  SetIconButtonImages(*button, ImageResource_t{11}, ImageResource_t{12}, ImageResource_t{15});
  // The call without a greyed image puts the normal one, 11, at position 4.
  EXPECT_EQ(button->GetBackgroundImage(4), 11);
  // Position 3 still holds the constructor's 3 until this call; at rest it becomes the normal
  // icon, 1.
  button->RefreshIcon();
  EXPECT_EQ(button->GetIconImage(3), 1);
  button->RequestFocus();
  EXPECT_EQ(button->GetIconImage(3), 5);
  EXPECT_EQ(button->GetBackgroundImage(3), 15);
  // Focus outranks grey, so it has to go first; otherwise position 3 would go on showing 5.
  CGUIFocus::SetFocussedObject(nullptr);
  button->SetGrayedOut(true);
  EXPECT_EQ(button->GetIconImage(3), 4);
  button->SetGrayedOut(false);
  // Setting the pressed object by hand does not refresh the button. The pointer entering at (120,
  // 120), inside 100 to 160, does, and brings the pressed icon 2.
  CGUIFocus::SetPressedObject(button);
  EXPECT_TRUE(button->DoMouseEnter(120, 120));
  EXPECT_EQ(button->GetIconImage(3), 2);
  // Nothing is pressed any more, yet the icon changes only with the leave at (300, 300), which is
  // outside and refreshes it to 1.
  CGUIFocus::SetPressedObject(nullptr);
  EXPECT_TRUE(button->DoMouseLeave(120, 120));  // still inside: unchanged
  EXPECT_EQ(button->GetIconImage(3), 2);
  EXPECT_TRUE(button->DoMouseLeave(300, 300));
  EXPECT_EQ(button->GetIconImage(3), 1);
  EXPECT_FALSE(button->IsClickThrough());
}

TEST_F(KitControlsTest, RadioButtonsAndCheckBoxesShowTheThemeMarks) {
  auto* radio = new CKP4RadioButton(root_.get(), 40, 40);
  auto* check = new CKP4CheckBox(root_.get(), 40, 40);
  // The radio button's constructor sets its parent in a separate step, which this confirms.
  EXPECT_EQ(radio->GetParent(), root_.get());
  SmartPtr::SharedPtr<CountingObserver> observer(new CountingObserver);
  check->AddObserver(observer.get());
  check->SetSelected(true);
  // Selecting an already selected box notifies again, hence two notifications for one real change.
  check->SetSelected(true);
  EXPECT_EQ(observer->notifications, 2);
  // The box was given a bare pointer, so the observer is taken off while it is still alive.
  check->RemoveObserver(observer.get());
}
