/*
 * Checks the icon button's picture, caption and layout without tapping it. The tests change focus,
 * icons or command and read the result back from the child controls. Picture sizes are given to
 * the test graphics object before the control is built, so the expected positions can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include "Controls/Base/tests/ShownTestCommand.h"
#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "GuiKit/tests/KitTestSupport.h"

namespace {

// Execute does nothing, because these tests look only at what the control mirrors from the
// command.
class IconCommand : public ShownTestCommand {
 public:
  bool available = true;
  bool CanExecute() override { return available; }
  void Execute() override {}
};

}  // namespace

class IconButtonControlTest : public KitTest {};

TEST_F(IconButtonControlTest, TheIconFollowsTheFocusAndTheCommand) {
  auto* control = new CKP4IconButtonControl(root_.get(), 300, 60, DefaultTemplates(), nullptr, 3);
  control->SetIcons(ImageResource_t{100}, ImageResource_t{101});
  EXPECT_EQ(control->GetIconImage()->GetImage(), 100);
  // The icon must not catch the pointer input meant for the button.
  EXPECT_TRUE(control->GetIconImage()->IsClickThrough());
  control->FocusFirst();
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), control->GetIconButton());
  EXPECT_EQ(control->GetIconImage()->GetImage(), 101);
  // Clearing the focus globally must bring the normal picture back, with no call on the control
  // itself.
  CGUIFocus::SetFocussedObject(nullptr);
  EXPECT_EQ(control->GetIconImage()->GetImage(), 100);

  SmartPtr::SharedPtr<IconCommand> command(new IconCommand);
  control->SetCommand(command);  // icon 0: the icons stay
  EXPECT_EQ(control->GetIconImage()->GetImage(), 100);
  command->SetImage(885);
  command->SetCaption(Localization::TranslatedText("Draw"));
  command->available = false;
  // The changed picture, caption and availability are taken over when the same command is set
  // again.
  control->SetCommand(command);
  EXPECT_EQ(control->GetIconImage()->GetImage(), 885);
  EXPECT_EQ(control->GetCaption(), eC_String("Draw"));
  EXPECT_TRUE(control->IsGrayedOut());
}

TEST_F(IconButtonControlTest, CaptionsStayOnOneLineButOne) {
  auto* control = new CKP4IconButtonControl(root_.get(), 300, 60, DefaultTemplates(), nullptr, 3);
  EXPECT_TRUE(control->GetIconButton()->GetLabel()->IsMultiLine());  // as built
  control->SetCaption("Two\nlines");
  // Even a caption with a line break of its own switches the label to one line; only the
  // particular caption below switches it back.
  EXPECT_FALSE(control->GetIconButton()->GetLabel()->IsMultiLine());
  control->SetCaption(eC_String(L"\u901A\u8A0A"));
  EXPECT_TRUE(control->GetIconButton()->GetLabel()->IsMultiLine());
}

// The icon stands where the frame picture stands and at its size, whatever icon is shown; the
// caption takes the width after the frame.
TEST_F(IconButtonControlTest, TheIconAndCaptionArePlacedByTheFrame) {
  // The frame is 40 by 30 and the first icon 56 by 50, larger both ways, so a layout taken from
  // the icon would fail the check.
  gfx_->SetImageSize(IMG_SMALLICONS_BACKGROUNDEMPTY, 40, 30);
  gfx_->SetImageSize(ImageResource_t{700}, 56, 50);
  // The odd height of 61 makes the centred position fall on a half, 15.5, which tests the rounding
  // up to 16.
  auto* control = new CKP4IconButtonControl(root_.get(), 300, 61, DefaultTemplates(), nullptr, 3);
  // What remains of 300 after the frame's 40 and the three indents; no icon size enters it.
  const eC_Value captionWidth =
      300 - 40 - control->GetImageIndent() - control->GetTextIndent() - control->GetRightTextIndent();
  // Run again after each change of icons, to prove that position, size and caption width do not
  // move.
  const auto check = [&] {
    EXPECT_EQ(control->GetIconImage()->GetRelXPos(), control->GetImageIndent());
    EXPECT_EQ(control->GetIconImage()->GetRelYPos(), 16);  // round(30.5 - 15)
    EXPECT_EQ(control->GetIconImage()->GetWidth(), 40);
    EXPECT_EQ(control->GetIconImage()->GetHeight(), 30);
    EXPECT_EQ(control->GetIconButton()->GetLabel()->GetTextWidth(), captionWidth);
  };
  check();
  control->SetIcons(ImageResource_t{700}, ImageResource_t{700});
  check();
  // Larger than the frame, it is shrunk into the frame's place, clear of the caption.
  EXPECT_TRUE(control->GetIconImage()->IsStretched());
  gfx_->SetImageSize(ImageResource_t{701}, 24, 24);
  control->SetIcons(ImageResource_t{701}, ImageResource_t{701});
  check();
  // A 24 by 24 icon fits the frame, so it is not stretched, though its control still measures 40
  // by 30.
  EXPECT_FALSE(control->GetIconImage()->IsStretched());
}
