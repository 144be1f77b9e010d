// Screens 29 and 30 over the real catalogue: a setting's cases as buttons, the current one
// focused, a tap stores the case and goes back.

#include <functional>
#include <type_traits>

#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Behaviours/ClickBehaviour.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Wrappers/TextStyling.h"
#include "Core/Settings/DisplayText.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "Screens/Keyboard/Screens/CKP4CaseEditorScreen.h"
#include "Screens/Keyboard/tests/screens/KeyboardScreenFixture.h"
#include "Settings/Views/SettingView.h"
#include "Settings/Views/ValueEnumerator.h"

using namespace KP4Keyboard;

bool CaseEditorScreensRegistered();

namespace {

class CaseEditorScreenTest : public KeyboardScreenTest {
 protected:
  CKP4CaseEditorScreen* Editor() { return dynamic_cast<CKP4CaseEditorScreen*>(Current()); }
  // The case buttons in the order they were built.
  std::vector<CKP4ValueButtonControl*> CaseButtons() {
    std::vector<CKP4ValueButtonControl*> buttons;
    for (std::size_t i = 0; Editor() && i < Editor()->GetNumberOfChildren(); ++i) {
      if (auto* button = dynamic_cast<CKP4ValueButtonControl*>(Editor()->GetChild(i))) buttons.push_back(button);
    }
    return buttons;
  }
  void TapButton(CGUIObject* button) {
    const CGUIRect area = button->GetAbsRect();
    source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
  }
};

// A follow-up that notes the screen it runs on and the value the setting then holds.
class NoteCommand : public CGUICommand {
 public:
  explicit NoteCommand(std::function<void()> note) : note_(std::move(note)) {}
  void Do() override { note_(); }

 private:
  std::function<void()> note_;
};

}  // namespace

TEST_F(CaseEditorScreenTest, TheCasesOfTheSettingAreButtonsAndATapStoresOne) {
  ASSERT_TRUE(CaseEditorScreensRegistered());
  BindingCommand open(0, "Stng/Units/Distance");
  open.Do();
  RunUntilIdle();
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(CurrentId(), 29);
  const auto buttons = CaseButtons();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_TRUE(Focused(buttons[0])) << "the current case";
  // Each case button clicks through the program's click behaviour (its log line, double-click mode).
  for (CKP4ValueButtonControl* button : buttons)
    EXPECT_NE(dynamic_cast<ClickBehaviour*>(button->GetCaptionButton()->GetBehaviour()), nullptr);
  TapButton(buttons[1]);
  EXPECT_EQ(CurrentId(), kPlainA);
  EXPECT_EQ(Value("Stng/Units/Distance"), L"LENGTH_US_FEET");
}

// The opener's follow-up runs once a tap, after the case is stored, and the editor goes back.
TEST_F(CaseEditorScreenTest, TheOpenersFollowUpRunsAfterTheCaseIsStored) {
  std::vector<std::wstring> runs;
  BindingCommand open(0, "Stng/Units/Distance");
  open.SetFollowUpCommand(CGUICommandPtr(new NoteCommand([this, &runs] { runs.push_back(Value("Stng/Units/Distance")); })));
  open.Do();
  RunUntilIdle();
  ASSERT_NE(Editor(), nullptr);
  TapButton(CaseButtons()[2]);
  const std::vector<std::wstring> expected = {L"LENGTH_INT_FEET"};
  EXPECT_EQ(runs, expected);
  EXPECT_EQ(CurrentId(), kPlainA);
}

// An opener's follow-up that applies the settings and goes back itself, as the action screen's
// value taps give: the choice ends on the opener all the same.
TEST_F(CaseEditorScreenTest, AFollowUpThatGoesBackItselfEndsOnTheOpener) {
  BindingCommand open(0, "Stng/Units/Distance");
  open.SetFollowUpCommand(
      CGUICommandPtr(new Commands::ApplySettingsCommand(CGUICommandPtr(new Commands::BackScreenCommand()))));
  open.Do();
  RunUntilIdle();
  ASSERT_NE(Editor(), nullptr);
  TapButton(CaseButtons()[1]);
  EXPECT_EQ(CurrentId(), kPlainA);
  EXPECT_EQ(manager_->GetPreviousScreen().screenId, kHome) << "the opener's own way back stays";
  EXPECT_EQ(Value("Stng/Units/Distance"), L"LENGTH_US_FEET");
}

// The title is the caption of the view handed over; before one is, there is none.
TEST_F(CaseEditorScreenTest, TheTitleIsTheViewsCaptionAndEmptyWithoutAView) {
  ASSERT_TRUE(CaseEditorScreensRegistered());
  manager_->SwitchToScreen(29, nullptr, 0);
  RunUntilIdle();
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->GetTitle().ToWide(), L"");
  EXPECT_TRUE(CaseButtons().empty());
}

// The current case has the focus as its button is made, before the opener's callback sees it.
TEST_F(CaseEditorScreenTest, TheCurrentCaseIsFocusedBeforeTheCallbackSeesIt) {
  std::vector<std::pair<std::wstring, bool>> seen;
  BindingCommand open(0, "Stng/Units/Distance");
  open.SetCallback([&seen](CKP4ValueButtonControl* button, const std::wstring& name) {
    seen.emplace_back(name, Focused(button));
  });
  open.Do();
  RunUntilIdle();
  ASSERT_NE(Editor(), nullptr);
  const std::vector<std::pair<std::wstring, bool>> expected = {
      {L"LENGTH_METRIC", true}, {L"LENGTH_US_FEET", false}, {L"LENGTH_INT_FEET", false}};
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(Focused(CaseButtons()[0]));
}

static_assert(std::is_base_of<BaseSettingEditorScreen, CKP4CaseEditorScreen>::value,
              "the case editors are setting editors, their build hook the base's BuildChoices");

TEST_F(CaseEditorScreenTest, RowsFollowTheViewsColumnsAndTheSixLineScreenHasLowRows) {
  Settings::SettingViewPtr view(new Settings::SettingView());
  view->SetColumnCount(3);
  view->SetCaption(L"Cases");
  for (int i = 0; i < 7; ++i) {
    const std::wstring name = std::to_wstring(i);
    Settings::ValueEnumerator item(name.c_str(), i == 6 ? 5 : 0, i == 5 ? L"Five" : L"", i == 4 ? L"Four's" : L"");
    view->AddItem(&item);
  }
  for (int id : {29, 30}) {
    SCOPED_TRACE(id);
    manager_->SwitchToScreen(id, nullptr, 0);
    RunUntilIdle();
    ASSERT_NE(Editor(), nullptr);
    Editor()->SetSetting(Settings::GetObjectById("Stng/Camera/TopCamClbDist"), view);
    Editor()->BuildChoices();
    const auto buttons = CaseButtons();
    ASSERT_EQ(buttons.size(), 7u);
    EXPECT_EQ(Editor()->GetTitle().ToWide(), L"Cases");
    EXPECT_FLOAT_EQ(buttons[0]->GetAbsRect().y1, buttons[2]->GetAbsRect().y1);
    EXPECT_GT(buttons[3]->GetAbsRect().y1, buttons[2]->GetAbsRect().y1);
    EXPECT_GT(buttons[6]->GetAbsRect().y1, buttons[5]->GetAbsRect().y1) << "rows of 3, 3 and 1";
    EXPECT_FLOAT_EQ(buttons[3]->GetAbsRect().y1 - buttons[0]->GetAbsRect().y2,
                    Editor()->GetBuilder().GetGrid().Metrics().GetVerticalGapSmall())
        << "the rows stand the small gap apart";
    if (id == 30) {
      EXPECT_FLOAT_EQ(buttons[0]->GetHeight(), 55.0f);
    }
    // A case without a description centres its caption; one with a description keeps the
    // template's place for the caption beside it.
    EXPECT_EQ(buttons[0]->GetNormalTextStyle().GetHorAlignment(), 1);
    EXPECT_EQ(buttons[0]->GetActiveTextStyle().GetHorAlignment(), 1);
    EXPECT_EQ(TextStyleOf(*buttons[0]->GetCaptionButton()->GetLabel()).GetHorAlignment(), 1);
    EXPECT_NE(buttons[4]->GetNormalTextStyle().GetHorAlignment(), 1);
    EXPECT_EQ(buttons[4]->GetValueText().ToWide(), L"Four's");
    EXPECT_EQ(buttons[5]->GetCaption().ToWide(), L"Five");
    EXPECT_EQ(buttons[1]->GetCaption().ToWide(), L"1");
    ASSERT_FALSE(GetUnitName(5, true).empty());
    EXPECT_EQ(buttons[6]->GetCaption().ToWide(), L"6 " + GetUnitName(5, true)) << "the long unit name";
    EXPECT_NE(GetUnitName(5, true), GetUnitName(5, false));
    manager_->SwitchToScreen(kPlainA, nullptr, 0);
    RunUntilIdle();
  }
}

TEST_F(CaseEditorScreenTest, AnEditorOfADisabledSettingIsGreyedUntilTheSettingIsEnabled) {
  ASSERT_TRUE(CaseEditorScreensRegistered());
  const struct {
    const char* setting;
    int editor;
  } cases[] = {{"Stng/Units/Distance", 29}, {"Stng/Setup/SetupName", 174}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    const Settings::SettingObjectPtr setting = Settings::GetObjectById(c.setting);
    setting->SetEnabled(false);
    BindingCommand open(0, c.setting);
    open.Do();
    RunUntilIdle();
    ASSERT_EQ(CurrentId(), c.editor);
    EXPECT_TRUE(Current()->IsDisabled());
    EXPECT_TRUE(Current()->IsGrayedOut());
    setting->SetEnabled(true);
    RunUntilIdle();
    EXPECT_FALSE(Current()->IsDisabled());
    EXPECT_FALSE(Current()->IsGrayedOut());
    manager_->SwitchToScreen(kPlainA, nullptr, 0);
    RunUntilIdle();
  }
}
