#include <gtest/gtest.h>

#include "Controls/Base/tests/ShownTestCommand.h"
#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "GuiKit/tests/KitTestSupport.h"

namespace {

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
  control->SetIcons(100, 101);
  EXPECT_EQ(control->GetIconImage()->GetImage(), 100);
  EXPECT_TRUE(control->GetIconImage()->IsClickThrough());
  control->FocusFirst();
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), control->GetIconButton());
  EXPECT_EQ(control->GetIconImage()->GetImage(), 101);
  CGUIFocus::SetFocussedObject(nullptr);
  EXPECT_EQ(control->GetIconImage()->GetImage(), 100);

  SmartPtr::SharedPtr<IconCommand> command(new IconCommand);
  control->SetCommand(command);  // icon 0: the icons stay
  EXPECT_EQ(control->GetIconImage()->GetImage(), 100);
  command->SetImage(885);
  command->SetCaption(Localization::TranslatedText("Draw"));
  command->available = false;
  control->SetCommand(command);
  EXPECT_EQ(control->GetIconImage()->GetImage(), 885);
  EXPECT_EQ(control->GetCaption(), eC_String("Draw"));
  EXPECT_TRUE(control->IsGrayedOut());
}

TEST_F(IconButtonControlTest, CaptionsStayOnOneLineButOne) {
  auto* control = new CKP4IconButtonControl(root_.get(), 300, 60, DefaultTemplates(), nullptr, 3);
  EXPECT_TRUE(control->GetIconButton()->GetLabel()->IsMultiLine());  // as built
  control->SetCaption("Two\nlines");
  EXPECT_FALSE(control->GetIconButton()->GetLabel()->IsMultiLine());
  control->SetCaption(eC_String(L"\u901A\u8A0A"));
  EXPECT_TRUE(control->GetIconButton()->GetLabel()->IsMultiLine());
}
