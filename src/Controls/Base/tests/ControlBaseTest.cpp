/*
 * Puts a background container control into a live object tree and checks which visual state it
 * computes and how often that state is applied. The fixture places a recording control at (100,
 * 100) under the kit's root with a plain child inside it, and every state callback appends to the
 * fixture's vector. Tests read the vector for the history and GetState for the present. Posted
 * mouse events are followed by Step before anything is checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Controls/Base/CKP4BGContainer.h"
#include "Controls/Base/tests/ThemeFixture.h"
#include "GuiKit/tests/KitTestSupport.h"

namespace {

class StateRecordingControl : public CKP4BGContainer {
 public:
  StateRecordingControl(CGUICompositeObject* parent, std::vector<int>* states)
      : CKP4BGContainer(parent, 200, 60, DefaultTemplates(), nullptr, 0), states_(states) {}
  void OnStateChanged(const int& state) override { states_->push_back(state); }

 private:
  std::vector<int>* states_;
};

}  // namespace

class ControlBaseTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    control_ = new StateRecordingControl(root_.get(), &states_);
    control_->SetXPos(100);
    control_->SetYPos(100);
    // Child coordinates are relative to the control, so on screen this spans x 110 to 210 and y
    // 110 to 150. The point (150, 130) used by the mouse tests lies inside both objects.
    inner_ = new CGUIObject(control_, 10, 10, 100, 40, 42);
  }

  std::vector<int> states_;
  StateRecordingControl* control_ = nullptr;
  CGUIObject* inner_ = nullptr;
};

TEST_F(ControlBaseTest, TheFirstUpdateAppliesTheStateEvenWhenUnchanged) {
  EXPECT_EQ(control_->GetState(), vs_Normal);
  control_->UpdateState();
  control_->UpdateState();
  // One entry for two calls: the first update reports vs_Normal although that was already the
  // state, and the second finds nothing new to report.
  EXPECT_EQ(states_, std::vector<int>{vs_Normal});
}

TEST_F(ControlBaseTest, ANewTextStyleIsAppliedOnceAndAnEqualOneNotAtAll) {
  control_->UpdateState();
  TextStyleValues style = control_->GetNormalTextStyle();
  style.SetFont(style.GetFont() + 1);
  control_->SetNormalTextStyle(style);
  control_->SetNormalTextStyle(style);
  // The first entry comes from UpdateState and the second from the first setter call. The repeated
  // setter passes an equal style and adds nothing.
  EXPECT_EQ(states_, (std::vector<int>{vs_Normal, vs_Normal}));
  EXPECT_EQ(control_->GetTextStyleOf(vs_Normal), style);
}

TEST_F(ControlBaseTest, FocusAndPressInsideMakeTheContainerActive) {
  inner_->RequestFocus();
  EXPECT_EQ(states_.back(), vs_Active);  // the focus notification
  EXPECT_EQ(control_->ComputeState(), vs_Active);
  CGUIFocus::SetFocussedObject(nullptr);
  EXPECT_EQ(states_.back(), vs_Normal);

  // A press held on the child, without focus.
  source_->PostMouse(ET_LBUTTONDOWN, 150, 130);
  Step();
  EXPECT_EQ(CGUIFocus::GetPressedObject(), inner_);
  // Focus was cleared above, so the press on the child is enough by itself to make the container
  // active.
  EXPECT_EQ(control_->GetState(), vs_Active);
  source_->PostMouse(ET_LBUTTONUP, 150, 130);
  Step();
  EXPECT_EQ(control_->GetState(), vs_Normal);
}

TEST_F(ControlBaseTest, GreyingOutFollowsTheValueDownTheTree) {
  // An extra level between control and leaf, so the value has to pass through a nested composite
  // and not just reach direct children.
  auto* nested = new CGUICompositeObject(control_, 0, 0, 10, 10);
  auto* leaf = new CGUIObject(nested, 0, 0, 5, 5);
  control_->SetGrayedOut(true);
  EXPECT_TRUE(leaf->IsGrayedOut());
  EXPECT_EQ(control_->GetState(), vs_Disabled);
  control_->GetFocus();  // a focus notification while greyed out shows the greyed look
  EXPECT_EQ(states_.back(), vs_Disabled);

  control_->SetGrayedOut(false);
  EXPECT_FALSE(leaf->IsGrayedOut());
  EXPECT_FALSE(inner_->IsGrayedOut());
  EXPECT_EQ(control_->GetState(), vs_Normal);

  control_->SetDisabled(true);
  EXPECT_TRUE(leaf->IsDisabled());
  control_->SetDisabled(false);
  EXPECT_FALSE(leaf->IsDisabled());
}

TEST_F(ControlBaseTest, TheDeepFlagMakesTheWholeTreeTransparentToThePointer) {
  // With 0 as the last argument the flag stops at the control itself, and the child still takes
  // the press. With 1, further down, it reaches the child too.
  SetObjectFlagDeep(control_, true, 0);
  EXPECT_TRUE(control_->IsClickThrough());
  EXPECT_FALSE(inner_->IsClickThrough());
  source_->PostMouse(ET_LBUTTONDOWN, 150, 130);
  Step();
  EXPECT_EQ(CGUIFocus::GetPressedObject(), inner_);
  // Ends the first press, so that the checks after the second one are not looking at a pressed
  // object left over from here.
  source_->PostMouse(ET_LBUTTONUP, 150, 130);
  Step();

  SetObjectFlagDeep(control_, true, 1);
  EXPECT_TRUE(inner_->IsClickThrough());
  source_->PostMouse(ET_LBUTTONDOWN, 150, 130);
  Step();
  EXPECT_NE(CGUIFocus::GetPressedObject(), inner_);
  EXPECT_NE(CGUIFocus::GetPressedObject(), control_);
}

TEST_F(ControlBaseTest, TheContainerReadsItsLookFromTheTemplates) {
  const StylesGen::IBGContainer style = DefaultTemplates().GetBGContainer();
  EXPECT_EQ(control_->GetShape(), style.GetShape());
  EXPECT_EQ(control_->GetBackgrounds(), BackgroundSetValues::FromStyle(style.GetBackgrounds()));
  EXPECT_EQ(control_->GetTextIndent(), style.GetTextIndent());
  EXPECT_TRUE(control_->GetDrawBackground());
  EXPECT_FALSE(control_->IsClickThrough());
  control_->SetTextAndHint("ignored", "the hint");
  EXPECT_EQ(control_->GetHint(), eC_String("the hint"));
  control_->SetShape(StylesGen::sh_BottomRight);
  EXPECT_EQ(control_->GetShape(), StylesGen::sh_BottomRight);
}
