#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/ChoiceLayout.h"
#include "GuiKit/tests/KitTestSupport.h"

namespace {

class UpdateCountingObserver : public KP4Observer {
 public:
  int updates = 0;
  void Update(CGUIObject*) override { ++updates; }
};

}  // namespace

class AdvancedChoicesTest : public KitTest {
 protected:
  void Tap(int row) {
    source_->PostTap(100, 60 * row + 25);
    RunUntilIdle();
  }
};

TEST_F(AdvancedChoicesTest, ARadioRowRunsItsCommandAndSelectsItsMark) {
  auto* group = new CAbstractRadioButtonGroup(root_.get(), 0, 0);
  std::vector<CKP4AdvancedRadioButtonControl*> rows;
  int runs = 0;
  UpdateCountingObserver observer;
  for (int i = 0; i < 2; ++i) {
    auto* row = new CKP4AdvancedRadioButtonControl(root_.get(), 400, 50, DefaultTemplates(), nullptr, 10 + i);
    row->SetYPos(static_cast<eC_Value>(60 * i));
    row->SetGroup(group);
    row->GetButtonControl()->SetCommand(CGUICommandPtr(new CountingCommand(&runs)));
    row->Attach(&observer);
    rows.push_back(row);
  }
  Tap(1);
  EXPECT_TRUE(rows[1]->IsChecked());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(observer.updates, 1);
  Tap(0);
  EXPECT_TRUE(rows[0]->IsChecked());
  EXPECT_FALSE(rows[1]->IsChecked());
  delete rows[0];
  EXPECT_EQ(group->GetSelected(), nullptr);
}

TEST_F(AdvancedChoicesTest, AtMostOneCheckedAndTheCheckedOneUnchecksAgain) {
  auto* group = new CAdvancedCheckboxGroup(root_.get(), 0, 0);
  std::vector<CKP4AdvancedCheckboxButtonControl*> rows;
  for (int i = 0; i < 3; ++i) {
    auto* row = new CKP4AdvancedCheckboxButtonControl(root_.get(), 400, 50, DefaultTemplates(), nullptr, 20 + i);
    row->SetYPos(static_cast<eC_Value>(60 * i));
    row->SetGroup(group);
    rows.push_back(row);
  }
  Tap(0);
  Tap(2);
  EXPECT_FALSE(rows[0]->IsChecked());
  EXPECT_TRUE(rows[2]->IsChecked());
  Tap(2);
  for (auto* row : rows) EXPECT_FALSE(row->IsChecked());
  EXPECT_EQ(group->GetCurrent(), rows[2]);

  // Checking through the mark moves the current member; the focus moves with it only from a
  // member itself, not from a part inside one.
  rows[0]->GetButtonControl()->FocusFirst();
  CGUIObject* inner = CGUIFocus::GetFocussedObject();
  ASSERT_NE(inner, rows[0]);
  rows[1]->GetCheckMark()->SetChecked(true);
  EXPECT_EQ(group->GetCurrent(), rows[1]);
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), inner);
  delete rows[1];
  EXPECT_EQ(group->GetCurrent(), nullptr);
  delete group;
  EXPECT_EQ(rows[0]->GetGroup(), nullptr);
  Tap(0);
  EXPECT_TRUE(rows[0]->IsChecked());
}

TEST_F(AdvancedChoicesTest, TheArrowTemplateLeavesRoomForTheArrow) {
  const auto templates = DefaultTemplates();
  auto* plain = new CKP4AdvancedRadioButtonControl(root_.get(), 400, 50, templates, nullptr, 1);
  auto* arrow = new CKP4AdvancedRadioButtonControl(root_.get(), 400, 50, templates,
                                                   &templates.GetButtonArrowCheckbox().Storage(), 2);
  const eC_Value markWidth = CheckMarkSize().first;
  EXPECT_FLOAT_EQ(plain->GetValueLabel()->GetRelXPos(), 240);
  EXPECT_FLOAT_EQ(std::max<eC_Value>(plain->GetValueLabel()->GetWidth() - markWidth - 15, 0), arrow->GetValueLabel()->GetWidth());
  plain->SetShape(StylesGen::sh_Bottom);
  EXPECT_EQ(plain->GetButtonControl()->GetShape(), StylesGen::sh_Bottom);
}

TEST_F(AdvancedChoicesTest, ARadioRowIconShowsFocusedWhileTheFocusIsInsideAndPushesTheCaption) {
  gfx_->SetImageSize(IMG_SMALLICONS_BACKGROUNDEMPTY, 30, 30);
  std::vector<CKP4AdvancedRadioButtonControl*> rows;
  for (int i = 0; i < 2; ++i) {
    auto* row = new CKP4AdvancedRadioButtonControl(root_.get(), 400, 50, DefaultTemplates(), nullptr, 30 + i);
    row->SetYPos(static_cast<eC_Value>(60 * i));
    rows.push_back(row);
  }
  EXPECT_EQ(rows[0]->GetIconImage(), nullptr);
  rows[0]->SetIcons(ImageResource_t{300}, ImageResource_t{301});
  ASSERT_NE(rows[0]->GetIconImage(), nullptr);
  EXPECT_EQ(rows[0]->GetIconImage()->GetImage(), 300);
  CKP4Button* inner = rows[0]->GetButtonControl()->GetInnerButton();
  EXPECT_FLOAT_EQ(inner->GetLabel()->GetBox(*inner).x1 - inner->GetAbsXPos(),
                  30 + rows[0]->GetImageIndent() + rows[0]->GetTextIndent());

  rows[0]->FocusFirst();
  EXPECT_EQ(rows[0]->GetIconImage()->GetImage(), 301);
  // From one part of the row to another: the row is told it lost the focus, then that its part
  // got it; it ends on the focused icon.
  for (CGUIObject* part : std::vector<CGUIObject*>{rows[0]->GetButtonControl(), inner, rows[0]->GetButtonControl()}) {
    part->RequestFocus();
    ASSERT_TRUE(CGUIFocus::GetFocussedObject() && CGUIFocus::GetFocussedObject()->IsDescendantOf(rows[0]));
    EXPECT_EQ(rows[0]->GetIconImage()->GetImage(), 301);
  }
  rows[1]->FocusFirst();
  EXPECT_EQ(rows[0]->GetIconImage()->GetImage(), 300);
  // Icons set while the row holds the focus show the focused one at once.
  rows[0]->FocusFirst();
  rows[0]->SetIcons(ImageResource_t{310}, ImageResource_t{311});
  EXPECT_EQ(rows[0]->GetIconImage()->GetImage(), 311);
}
