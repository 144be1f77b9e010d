/*
 * Drives the slider, the progress bars and the icon slider inside a kit test tree, by direct calls
 * and by posted taps and keys. Small observers record what is told, so that the tests can compare
 * it with the value the control really holds. Taps and keys only take effect once RunUntilIdle has
 * worked through the queue, so it comes before the checks that depend on them.
 */
#include <gtest/gtest.h>

#include "GuiKit/Core/KitSingletons.h"

#include <vector>

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "GuiKit/tests/KitTestSupport.h"

namespace {

// Keeps the values carried by the notifications rather than asking the slider, because the two can
// differ when a value is out of range.
class ValueObserver : public CGUIObserver {
 public:
  std::vector<int> values;
  void OnNotification(const CGUIValue& value, CGUIObject*) override { values.push_back(value.ToInt()); }
};

// Counts calls only: the control reports that its value changed, and an observer reads the new one
// from the control.
class CountingObserver : public KP4Observer {
 public:
  int updates = 0;
  void Update(CGUIObject*) override { ++updates; }
};

}  // namespace

class SliderControlsTest : public KitTest {};

TEST_F(SliderControlsTest, OnlyWholeStepsAndTheKeyGoesOn) {
  struct Case {
    int value, minimum, maximum, step;
    bool up;
    int expected;
    std::size_t told;
  };
  const Case cases[] = {
      {90, 10, 100, 20, true, 90, 0},   // no partial step to the maximum
      {70, 10, 100, 20, true, 90, 1},
      {10, 10, 100, 20, false, 10, 0},
      {50, 10, 100, 20, false, 30, 1},
  };
  // From 90 a step of 20 would reach 110, past 100, so the value stays and nobody is told; from 70
  // it lands on 90 with one notification. Downwards, 10 would fall to -10 and stays, while 50
  // becomes 30. The step call returns false in all four cases.
  for (const Case& c : cases) {
    auto* slider = new CKP4Slider(root_.get(), 0, 0, 200, 40, c.value, c.minimum, c.maximum, c.step);
    SmartPtr::SharedPtr<ValueObserver> observer(new ValueObserver);
    slider->AddObserver(observer.get());
    EXPECT_FALSE(c.up ? slider->DoStepUp() : slider->DoStepDown());
    EXPECT_EQ(slider->GetValue(), c.expected);
    EXPECT_EQ(observer->values.size(), c.told);
    EXPECT_FALSE(slider->FocusFirst());
    // Unhooked while both objects are still alive, since the slider was given only a bare pointer.
    slider->RemoveObserver(observer.get());
    delete slider;
  }
}

TEST_F(SliderControlsTest, SetBarValueTellsEvenAnUnchangedValue) {
  auto* slider = new CKP4Slider(root_.get(), 0, 0, 200, 40, 50, 0, 100, 10);
  SmartPtr::SharedPtr<ValueObserver> observer(new ValueObserver);
  slider->AddObserver(observer.get());
  SetBarValue(*slider, 50);
  SetBarValue(*slider, 500);
  // The first call changes nothing and is still told; the second is told as 500 although the
  // slider stops at its maximum of 100.
  EXPECT_EQ(observer->values, (std::vector<int>{50, 500}));
  EXPECT_EQ(slider->GetValue(), 100);
  // This slider is not deleted here, while the observer goes at the end of the test body.
  slider->RemoveObserver(observer.get());

  auto* bar = CreateProgressBar(root_.get(), 0, 50, 200, 20, ImageResource_t{}, ImageResource_t{}, 0, 10, 4);
  EXPECT_EQ(bar->GetValue(), 4);
  EXPECT_EQ(bar->GetRange().GetMaximum(), 10);
  auto* ends = CreateProgressBarWithEnds(root_.get(), 0, 80, 200, 20, ImageResource_t{}, ImageResource_t{});
  EXPECT_EQ(ends->GetRange().GetMaximum(), 100);
  EXPECT_EQ(ends->GetValue(), 0);
}

TEST_F(SliderControlsTest, TheIconSliderStepsFromItsButtonsAndTellsItsObservers) {
  auto* control = new CKP4IconSliderControl(root_.get(), 400, 60, 77);
  EXPECT_EQ(control->GetValue(), 10);
  EXPECT_EQ(control->GetRange().GetMaximum(), 100);
  EXPECT_EQ(control->GetRange().GetStep(), 10);
  CountingObserver observer;
  control->Attach(&observer);

  // The control is 400 wide and 60 high, so its right button covers 360 to 400 across and 10 to 50
  // down; the tap hits its middle. The left one covers 0 to 40 across.
  source_->PostTap(380, 30);  // the right button
  RunUntilIdle();
  EXPECT_EQ(control->GetValue(), 20);
  source_->PostTap(20, 30);  // the left button
  RunUntilIdle();
  EXPECT_EQ(control->GetValue(), 10);
  control->SetValue(60);
  // One update for each of the two taps and one for SetValue.
  EXPECT_EQ(observer.updates, 3);

  control->SetMaximum(100);
  // A minimum equal to the maximum leaves no room between them, so the range moves the maximum up
  // to 101. The count stays at 3 because changing bounds notifies no one.
  control->SetMinimum(100);
  EXPECT_EQ(control->GetRange().GetMaximum(), 101);
  EXPECT_EQ(observer.updates, 3);
}

TEST_F(SliderControlsTest, TheHintAndTheLinksFollowTheSideButtons) {
  auto* control = new CKP4IconSliderControl(root_.get(), 400, 60, 77);
  control->SetLeftHint("Quieter");
  control->SetRightHint("Louder");
  ObjectIdGenerator ids;
  ids.SetBlock(53);
  control->LinkLeftToRight(ids);
  control->LinkRightToLeft(ids);
  EXPECT_EQ(control->GetRightButton()->GetNeighbour(DIR_LEFT), control->GetLeftButton()->GetID());
  EXPECT_EQ(control->GetLeftButton()->GetNeighbour(DIR_RIGHT), control->GetRightButton()->GetID());
  // The number depends on the call order: LinkLeftToRight ran first and so reserved first from the
  // block.
  EXPECT_EQ(control->GetLeftButton()->GetID(), 5300098);

  // The left button does not hold the focus yet, which is enough for the right hint to show.
  EXPECT_EQ(control->GetHint(), eC_String("Louder"));
  control->GetLeftButton()->RequestFocus();
  EXPECT_EQ(control->GetHint(), eC_String("Quieter"));
  source_->PostKeyPress(0x27);  // right arrow: from the left button to the right one
  RunUntilIdle();
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), control->GetRightButton());
  EXPECT_EQ(control->GetHint(), eC_String("Louder"));

  // A hint from a kit text id is the kit's text of that id (its table is empty here).
  control->SetRightHintTextId(12);
  EXPECT_EQ(control->GetHint(), CGUILocalisedText::Get(12));
  control->SetLeftHintTextId(13);
  // The arrow key had moved the focus to the right button, so it must return before the left hint
  // can be seen.
  control->GetLeftButton()->RequestFocus();
  EXPECT_EQ(control->GetHint(), CGUILocalisedText::Get(13));
}

// The step buttons are plain icon buttons: an automation peer sees no object of their own.
TEST_F(SliderControlsTest, TheStepButtonsCarryNoAutomationNameOfTheirOwn) {
  auto* control = new CKP4IconSliderControl(root_.get(), 400, 60, 77);
  AutoTests::AutoTestObjectMap objects;
  AutoTests::AddAutoTestDescendants(objects, *root_);
  EXPECT_TRUE(objects.empty());
  // The control builds its sides as CKP4IconButton, not SliderStepButton, so the cast finds no
  // automation interface. Switching the class would break this check.
  for (CKP4IconButton* side : {control->GetLeftButton(), control->GetRightButton()})
    EXPECT_EQ(dynamic_cast<AutoTests::IAutoTestIdentifiable*>(side), nullptr);
}
