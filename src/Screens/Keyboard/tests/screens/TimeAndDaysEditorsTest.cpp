// The time-of-day editor (88) and the week-days editor (86) over the real settings: what they
// show, what pressing and toggling writes, and what they leave alone.

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Keyboard/CWeekDaysEditorModel.h"
#include "Screens/Bases/KeyboardCommands/TimeEditorCommand.h"
#include "Screens/Keyboard/Screens/CKP4TimeEditorScreen.h"
#include "Screens/Keyboard/Screens/CKP4WeekDaysEditorScreen.h"
#include "Screens/Keyboard/tests/screens/KeyboardScreenFixture.h"

namespace {

// Setting keys of the seven days. The index matters: the same order fills the model's dayIds and
// is expected of the check boxes, so 0 is Monday, 5 Saturday and 6 Sunday.
const char* const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// AlarmId(1, "Hour") gives "Stng/Time/OnTime/Alarm_1/Hour".
std::string AlarmId(int alarm, const char* key) {
  return "Stng/Time/OnTime/Alarm_" + std::to_string(alarm) + "/" + key;
}

class TimeAndDaysEditorsTest : public KeyboardScreenTest {
 protected:
  // Null while any other kind of screen is current, which is why the tests assert it before using
  // the buttons.
  CKP4TimeEditorScreen* TimeEditor() { return dynamic_cast<CKP4TimeEditorScreen*>(Current()); }
  // The command goes through the command handler. The idle run and the slide come before any
  // check, so that Current() and the positions are read on the screen that was opened.
  void Open(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    RunUntilIdle();
    RunSlide();
  }
  // Taps the middle of the control: edges at 10 and 30 give 20. The rectangle is read before the
  // tap, since the tap itself may replace the screen the control belongs to.
  void TapAt(const CGUIObject* control) {
    const CGUIRect area = control->GetAbsRect();
    source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
    RunSlide();
  }
  // The seven ids must be in the model before screen 86 is opened, because its arguments are plain
  // and name no setting. The model belongs to the program, not to the screen, so the ids are still
  // there for a later opener.
  void OpenDaysFor(int alarm) {
    auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CWeekDaysEditorModel>();
    for (std::size_t day = 0; day < 7; ++day) model->dayIds[day] = AlarmId(alarm, kDays[day]);
    Open(CGUICommandPtr(new Commands::SwitchToScreen(86, std::make_shared<ScreenArgs>(), Commands::kForward)));
  }
  // Gathers the check boxes in child order, skipping other controls. The pointers belong to the
  // current screen, so they have to be collected again after it changes.
  std::vector<CKP4CheckBoxControl*> Boxes() {
    std::vector<CKP4CheckBoxControl*> boxes;
    for (std::size_t i = 0; i < Current()->GetNumberOfChildren(); ++i)
      if (auto* box = dynamic_cast<CKP4CheckBoxControl*>(Current()->GetChild(i))) boxes.push_back(box);
    return boxes;
  }
  static void Write(const std::string& id, const std::wstring& value) {
    Settings::SetValueTextById(id, value, Settings::kStoreAndMap);
  }
};

TEST_F(TimeAndDaysEditorsTest, TheTimeEditorShowsTheSettingsWithoutARangeOfItsOwnAndFollowsTheirChanges) {
  // 25 lies outside the hours of a day on purpose: the button has to show it unchanged. The minute
  // 7 checks the padding to two digits, "07".
  Write(AlarmId(1, "Hour"), L"25");
  Write(AlarmId(1, "Minute"), L"7");
  Open(KP4Keyboard::MakeTimeEditorCommand(AlarmId(1, "Hour"), AlarmId(1, "Minute")));
  ASSERT_NE(TimeEditor(), nullptr);
  EXPECT_EQ(CurrentId(), 88);
  EXPECT_EQ(TimeEditor()->GetHoursButton()->GetValueText().ToWide(), L"25") << "no 0-23 check of its own";
  EXPECT_EQ(TimeEditor()->GetMinutesButton()->GetValueText().ToWide(), L"07");

  // Written while the editor is open. The idle run lets the change reach the button without the
  // screen being opened again.
  Write(AlarmId(1, "Minute"), L"45");
  RunUntilIdle();
  EXPECT_EQ(TimeEditor()->GetMinutesButton()->GetValueText().ToWide(), L"45");

  // The hours button opens the hours' own editor: the catalogue makes them a list of choices.
  TapAt(TimeEditor()->GetHoursButton());
  EXPECT_EQ(CurrentId(), 29);
}

TEST_F(TimeAndDaysEditorsTest, PlainArgumentsLeaveTwoEmptyUnboundButtons) {
  Open(CGUICommandPtr(new Commands::SwitchToScreen(88, std::make_shared<ScreenArgs>(), Commands::kForward)));
  ASSERT_NE(TimeEditor(), nullptr);
  std::vector<std::wstring> labels;
  for (std::size_t i = 0; i < Current()->GetNumberOfChildren(); ++i)
    if (auto* label = dynamic_cast<CKP4LabelControl*>(Current()->GetChild(i))) labels.push_back(label->GetLabel()->GetText().ToWide());
  // The order is that of the children: both captions come first and the colon last. The layout
  // test below relies on the same order when it takes labels[0] and labels[1] as the caption row.
  EXPECT_EQ(labels, (std::vector<std::wstring>{L"Hours", L"Minutes", L":"}));
  EXPECT_EQ(TimeEditor()->GetHoursButton()->GetValueText().ToWide(), L"");
  EXPECT_EQ(TimeEditor()->GetMinutesButton()->GetValueText().ToWide(), L"");
  TapAt(TimeEditor()->GetHoursButton());
  EXPECT_EQ(CurrentId(), 88) << "an unbound button opens nothing";
}

TEST_F(TimeAndDaysEditorsTest, TheTimeEditorsRowsStandCentredAndTouchingWithTheStylesValueButtons) {
  Open(KP4Keyboard::MakeTimeEditorCommand(AlarmId(1, "Hour"), AlarmId(1, "Minute")));
  ASSERT_NE(TimeEditor(), nullptr);
  std::vector<CKP4LabelControl*> labels;
  for (std::size_t i = 0; i < Current()->GetNumberOfChildren(); ++i)
    if (auto* label = dynamic_cast<CKP4LabelControl*>(Current()->GetChild(i))) labels.push_back(label);
  ASSERT_EQ(labels.size(), 3u);  // "Hours", "Minutes", ":"
  const GridLayout& grid = Current()->GetBuilder().GetGrid();
  const CKP4ValueButtonControl* hours = TimeEditor()->GetHoursButton();
  const CKP4ValueButtonControl* minutes = TimeEditor()->GetMinutesButton();
  // Each pair holds the first and the last control of one row, captions and then buttons, so the
  // free space outside the pair is the row's margin on either side.
  for (const auto& [first, last] : {std::pair<const CGUIObject*, const CGUIObject*>{labels[0], labels[1]},
                                    std::pair<const CGUIObject*, const CGUIObject*>{hours, minutes}}) {
    // Margins are measured against the grid's area. In an area from 0 to 480, a row reaching from
    // 100 to 380 leaves 100 on both sides; one pixel of difference is allowed for rounding.
    const float left = first->GetRelXPos() - grid.area.x1;
    const float right = grid.area.x2 - (last->GetRelXPos() + last->GetWidth());
    EXPECT_NEAR(left, right, 1.0f) << "centred";
    // Equal margins alone would also fit a row that fills the whole grid with none left over, so
    // the left one must exceed half a button as well.
    EXPECT_GT(left, hours->GetWidth() / 2) << "not packed left";
  }
  EXPECT_FLOAT_EQ(hours->GetRelYPos(), labels[0]->GetRelYPos() + labels[0]->GetHeight())
      << "no gap between the captions and the buttons";
  for (const CKP4ValueButtonControl* button : {hours, minutes})
    EXPECT_EQ(button->GetTextStyleOf(vs_Normal).GetHorAlignment(), StylesGen::h_Left)
        << "the plain value-button template, not the centred one";
}

TEST_F(TimeAndDaysEditorsTest, TheDaysEditorWritesOnlyTheToggledDayAndKeepsTheLastOpenersIds) {
  Write(AlarmId(1, "Mon"), L"on");
  Write(AlarmId(1, "Sat"), L"on");
  OpenDaysFor(1);
  ASSERT_EQ(CurrentId(), 86);
  std::vector<CKP4CheckBoxControl*> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 7u);
  std::vector<bool> checked;
  for (CKP4CheckBoxControl* box : boxes) checked.push_back(box->IsChecked());
  // Only Monday and Saturday were written above; the other five are expected to be off without
  // having been written by this test.
  EXPECT_EQ(checked, (std::vector<bool>{true, false, false, false, false, true, false}));

  // Weekdays on the first row of the grid, the weekend on the second, right below them (the metric
  // gap is the weekend row's own, below it); both rows stand centred.
  const GridLayout& grid = Current()->GetBuilder().GetGrid();
  ASSERT_EQ(grid.GetRows().size(), 2u);
  // The rows are keyed in order, so begin() is the upper row and rbegin() the lower one. Box 0 is
  // Monday and box 5 Saturday, which puts the break between Friday and Saturday.
  EXPECT_EQ(grid.GetRows().begin()->second.front().control, boxes[0]);
  EXPECT_EQ(grid.GetRows().rbegin()->second.front().control, boxes[5]);
  EXPECT_EQ(grid.GetRowGap(grid.GetRows().rbegin()->first), grid.Metrics().GetVerticalGapSmall());
  EXPECT_FLOAT_EQ(boxes[5]->GetRelYPos(), boxes[0]->GetRelYPos() + boxes[0]->GetHeight());
  // First and last box of each row: Monday to Friday, then Saturday and Sunday.
  for (const auto& [first, last] : {std::pair{boxes[0], boxes[4]}, std::pair{boxes[5], boxes[6]}}) {
    const float left = first->GetRelXPos() - grid.area.x1;
    const float right = grid.area.x2 - (last->GetRelXPos() + last->GetWidth());
    EXPECT_NEAR(left, right, 1.0f);
  }
  EXPECT_GT(boxes[5]->GetRelXPos() - grid.area.x1, boxes[5]->GetWidth()) << "not packed left";

  TapAt(boxes[6]);
  EXPECT_EQ(Value(AlarmId(1, "Sun").c_str()), L"on");
  // Sunday is checked above, so the loop stops at index 5. Days 0 and 5 keep the "on" they started
  // with and the rest stay "off", which shows that the tap wrote no other day.
  for (int day = 0; day < 6; ++day)
    EXPECT_EQ(Value(AlarmId(1, kDays[day]).c_str()), day == 0 || day == 5 ? L"on" : L"off") << kDays[day];
  // The second alarm has the same day keys under another number and must not be touched.
  EXPECT_EQ(Value(AlarmId(2, "Sun").c_str()), L"off");

  // Another opener that writes no ids finds alarm 1's days; clearing all is accepted.
  manager_->SwitchToScreen(kPlainA, nullptr, 0);
  RunSlide();
  Open(CGUICommandPtr(new Commands::SwitchToScreen(86, std::make_shared<ScreenArgs>(), Commands::kForward)));
  // The boxes collected earlier belonged to the screen that was left, so they are looked up anew.
  boxes = Boxes();
  ASSERT_EQ(boxes.size(), 7u);
  EXPECT_TRUE(boxes[6]->IsChecked());
  // Monday, Saturday and Sunday are the three days that are on at this point, so one tap each
  // clears the week. Boxes() is called again for every tap, so no pointer is kept from one tap to
  // the next.
  for (std::size_t day : {0u, 5u, 6u}) TapAt(Boxes()[day]);
  for (const char* day : kDays) EXPECT_EQ(Value(AlarmId(1, day).c_str()), L"off") << day;
}

}  // namespace
