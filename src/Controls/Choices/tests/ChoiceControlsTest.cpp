#include <gtest/gtest.h>

#include <vector>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "GuiKit/Object/CGUIBehaviour.h"
#include "GuiKit/Values/CGUIObserver.h"
#include "GuiKit/tests/KitTestSupport.h"
#include "StyleAccessors.h"

namespace {

class CountingObserver : public KP4Observer {
 public:
  int updates = 0;
  void Update(CGUIObject*) override { ++updates; }
};

class IndexObserver : public CGUIObserver {
 public:
  std::vector<float> indexes;
  void OnNotification(const CGUIValue& value, CGUIObject*) override { indexes.push_back(value.ToFloat()); }
};

// Swallows every click while `refuse` is set, as the double-click mode does with a first touch.
class GateBehaviour : public CGUIBehaviour {
 public:
  explicit GateBehaviour(bool& refuse) : refuse_(refuse) {}
  bool DoClick(eC_Value, eC_Value) override { return refuse_; }

 private:
  bool& refuse_;
};

}  // namespace

class ChoiceControlsTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    group_ = new CAbstractRadioButtonGroup(root_.get(), 0, 0);
    for (int i = 0; i < 3; ++i) {
      auto* radio = new CKP4RadioButtonControl(root_.get(), 400, 50, DefaultTemplates(), nullptr, 100 + i);
      radio->SetYPos(static_cast<eC_Value>(60 * i));
      radio->SetGroup(group_);
      radio->Attach(&observer_);
      radios_.push_back(radio);
    }
    group_->AddObserver(indexes_.get());
  }
  void TearDown() override {
    group_->RemoveObserver(indexes_.get());
    KitTest::TearDown();
  }
  void TapRow(int row) {
    source_->PostTap(200, 60 * row + 25);
    RunUntilIdle();
  }

  CAbstractRadioButtonGroup* group_ = nullptr;
  std::vector<CKP4RadioButtonControl*> radios_;
  CountingObserver observer_;
  SmartPtr::SharedPtr<IndexObserver> indexes_{new IndexObserver};
};

TEST_F(ChoiceControlsTest, ATapSelectsExactlyOneAndTheSelectedOneAgainChangesNothing) {
  EXPECT_EQ(group_->IndexOfSelected(), -1.0f);
  TapRow(1);
  EXPECT_TRUE(radios_[1]->IsChecked());
  EXPECT_TRUE(radios_[1]->GetRadioMark()->IsSelected());
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), radios_[1]->GetRadioMark());
  TapRow(2);
  EXPECT_FALSE(radios_[1]->IsChecked());
  EXPECT_FALSE(radios_[1]->GetRadioMark()->IsSelected());
  EXPECT_TRUE(radios_[2]->IsChecked());
  TapRow(2);
  EXPECT_EQ(indexes_->indexes, (std::vector<float>{1, 2}));
  EXPECT_EQ(observer_.updates, 3);
}

// The action key clicks the focused object, and a row keeps its focus on its mark: the row is
// still the one that selects and tells its observers (a bound setting listens there).
TEST_F(ChoiceControlsTest, TheActionKeyOnAFocusedRowSelectsItAndTellsTheRow) {
  radios_[1]->FocusFirst();
  ASSERT_EQ(CGUIFocus::GetFocussedObject(), radios_[1]->GetRadioMark());
  source_->PostKeyPress(0x0D);  // Return: the action key
  RunUntilIdle();
  EXPECT_TRUE(radios_[1]->IsChecked());
  EXPECT_EQ(observer_.updates, 1);
  EXPECT_EQ(indexes_->indexes, (std::vector<float>{1}));

  auto* box = new CKP4CheckBoxControl(root_.get(), 400, 50, DefaultTemplates(), nullptr, 0);
  box->SetYPos(300);
  CountingObserver boxObserver;
  box->Attach(&boxObserver);
  box->FocusFirst();
  ASSERT_TRUE(box->ContainsFocus());
  source_->PostKeyPress(0x0D);
  RunUntilIdle();
  EXPECT_TRUE(box->IsChecked());
  EXPECT_EQ(boxObserver.updates, 1);
  box->Detach(&boxObserver);
}

TEST_F(ChoiceControlsTest, SelectingMovesTheFocusOnlyWhenItIsInTheGroup) {
  radios_[0]->FocusFirst();
  radios_[2]->Select();
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), radios_[2]->GetRadioMark());
  EXPECT_EQ(observer_.updates, 0);  // Select tells no control observer

  auto* outside = new CGUIObject(root_.get(), 600, 400, 50, 50);
  outside->RequestFocus();
  radios_[0]->Select();
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), outside);
}

TEST_F(ChoiceControlsTest, AMemberThatGoesTakesTheSelectionWithIt) {
  radios_[1]->Select();
  delete radios_[1];
  EXPECT_EQ(group_->GetSelected(), nullptr);
  EXPECT_EQ(group_->IndexOfSelected(), -1.0f);
  EXPECT_EQ(group_->GetMemberCount(), 2u);
  radios_[2]->Select();  // no call on the destroyed mark
  EXPECT_TRUE(radios_[2]->IsChecked());
  EXPECT_EQ(radios_[2]->GetAllPropertyValues().at("IsChecked"), "True");

  // Moving to another group keeps the old group's selection unless the mark was it.
  auto* other = new CAbstractRadioButtonGroup(root_.get(), 0, 0);
  radios_[0]->SetGroup(other);
  EXPECT_TRUE(radios_[2]->IsChecked());
  EXPECT_EQ(other->GetMemberCount(), 1u);
  delete other;  // the group goes first: the member forgets it
  EXPECT_EQ(radios_[0]->GetGroup(), nullptr);
  TapRow(0);     // no group: nothing selected, observers still told
  EXPECT_FALSE(radios_[0]->IsChecked());
  EXPECT_EQ(observer_.updates, 1);
}

TEST_F(ChoiceControlsTest, CheckBoxesToggleAndTellOnlyChanges) {
  auto* box = new CKP4CheckBoxControl(root_.get(), 400, 50, DefaultTemplates(), nullptr, 200);
  box->SetYPos(300);
  CountingObserver boxObserver;
  box->Attach(&boxObserver);
  source_->PostTap(200, 325);
  RunUntilIdle();
  EXPECT_TRUE(box->IsChecked());
  EXPECT_EQ(box->GetAllPropertyValues().at("Value"), "1");
  EXPECT_EQ(boxObserver.updates, 1);
  box->SetChecked(true);
  EXPECT_EQ(boxObserver.updates, 1);
  box->SetChecked(false);
  EXPECT_EQ(boxObserver.updates, 2);
  EXPECT_FALSE(box->IsChecked());
  EXPECT_EQ(box->GetAllPropertyValues().at("Value"), "0");

  box->SetGrayedOut(true);
  source_->PostTap(200, 325);
  RunUntilIdle();
  EXPECT_FALSE(box->IsChecked());
  EXPECT_EQ(boxObserver.updates, 2);
}

TEST_F(ChoiceControlsTest, RowIconsFollowTheFocus) {
  gfx_->SetImageSize(IMG_SMALLICONS_BACKGROUNDEMPTY, 30, 30);
  radios_[0]->SetIcons(ImageResource_t{300}, ImageResource_t{301});
  ASSERT_NE(radios_[0]->GetIconImage(), nullptr);
  EXPECT_EQ(radios_[0]->GetIconImage()->GetImage(), 300);
  CKP4Label* caption = radios_[0]->GetCaptionLabel();
  EXPECT_FLOAT_EQ(caption->GetLabel()->GetBox(*caption).x1 - caption->GetAbsXPos(),
                  30 + radios_[0]->GetImageIndent() + radios_[0]->GetTextIndent());
  radios_[0]->FocusFirst();
  EXPECT_EQ(radios_[0]->GetIconImage()->GetImage(), 301);
  radios_[1]->FocusFirst();
  EXPECT_EQ(radios_[0]->GetIconImage()->GetImage(), 300);

  auto* box = new CKP4IconCheckboxButtonControl(root_.get(), 400, 50, DefaultTemplates(), nullptr, 300);
  EXPECT_EQ(box->GetIconImage()->GetImage(), IMG_SMALLICONS_BACKGROUNDEMPTY);
  box->SetIcons(ImageResource_t{310}, ImageResource_t{311});
  EXPECT_EQ(box->GetIconImage()->GetImage(), 310);
}

// A click that reaches a row whose own behaviour refuses it (the action key's click, -1, -1)
// selects or toggles nothing and tells no observer; the plain rows still take the focus.
TEST_F(ChoiceControlsTest, ARowWhoseBehaviourRefusesTheClickChangesNothing) {
  bool refuse = true;
  radios_[0]->SetBehaviour(new GateBehaviour(refuse));
  EXPECT_TRUE(radios_[0]->DoClick(-1, -1));
  EXPECT_FALSE(radios_[0]->IsChecked());
  EXPECT_EQ(observer_.updates, 0);
  EXPECT_TRUE(indexes_->indexes.empty());
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), radios_[0]->GetRadioMark());

  auto* box = new CKP4CheckBoxControl(root_.get(), 400, 50, DefaultTemplates(), nullptr, 200);
  box->SetYPos(300);
  CountingObserver boxObserver;
  box->Attach(&boxObserver);
  box->SetBehaviour(new GateBehaviour(refuse));
  EXPECT_TRUE(box->DoClick(-1, -1));
  EXPECT_FALSE(box->IsChecked());
  EXPECT_EQ(boxObserver.updates, 0);
  EXPECT_TRUE(box->ContainsFocus());

  auto* advanced = new CKP4AdvancedCheckboxButtonControl(root_.get(), 400, 50, DefaultTemplates(), nullptr, 210);
  advanced->SetYPos(360);
  CountingObserver advancedObserver;
  advanced->Attach(&advancedObserver);
  advanced->SetBehaviour(new GateBehaviour(refuse));
  EXPECT_TRUE(advanced->DoClick(-1, -1));
  EXPECT_FALSE(advanced->IsChecked());
  EXPECT_EQ(advancedObserver.updates, 0);

  refuse = false;  // the next click goes through
  radios_[0]->DoClick(-1, -1);
  EXPECT_TRUE(radios_[0]->IsChecked());
  EXPECT_EQ(observer_.updates, 1);
  box->DoClick(-1, -1);
  EXPECT_TRUE(box->IsChecked());
  advanced->DoClick(-1, -1);
  EXPECT_TRUE(advanced->IsChecked());
  EXPECT_EQ(advancedObserver.updates, 1);
  box->Detach(&boxObserver);
  advanced->Detach(&advancedObserver);
}
