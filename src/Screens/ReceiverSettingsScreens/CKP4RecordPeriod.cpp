/*
 * Fills a setting editor with one button for each period in a fixed list. BuildChoices starts from
 * an empty state, creates the buttons through AddChoice and remembers the one that equals the
 * setting's present text; that button gets the focus after building and again on each activation.
 * Pressing a button runs a command that writes the raw period text, not the formatted caption.
 */
#include "Screens/ReceiverSettingsScreens/CKP4RecordPeriod.h"

#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Core/Settings/DisplayText.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Shoot/ShootStates.h"

namespace {

constexpr int kChoicesPerRow = 6;

// The gallery opens it on the internal memory's period, as the record data screen does.
const bool shootOpener = ShootStates::RegisterOpen(CKP4RecordPeriod::kScreenId, [] {
  BindingCommand(CKP4RecordPeriod::kScreenId, "Stng/Gnss/RecordData/InternalMemoryPeriod").Do();
});

}  // namespace

// These texts are what gets written and compared, so their spelling matters as much as their
// value. The list is built on the first call and then shared.
const std::vector<const wchar_t*>& CKP4RecordPeriod::Periods() {
  static const std::vector<const wchar_t*> periods = {
      L"0",  L"0.01", L"0.0133333", L"0.02", L"0.04", L"0.05", L"0.1", L"0.2", L"0.5", L"1",   L"2",   L"3",
      L"4",  L"5",    L"10",        L"15",   L"20",   L"30",   L"45",  L"60",  L"120", L"180", L"300", L"600"};
  return periods;
}

CKP4RecordPeriod::CKP4RecordPeriod(const ScreenCreateArgs& args) : BaseSettingEditorScreen(args) {}

void CKP4RecordPeriod::BuildChoices() {
  // Both members may still point to buttons of an earlier build, so they are reset even when no
  // setting follows.
  choices_.clear();
  current_ = nullptr;
  if (!GetSetting()) return;
  builder->GetGrid().UseSmallGap();
  // Cells a sixth of the width wide: six to a row, so the 24 periods fill four rows on the
  // screen instead of running off it in one.
  ColumnsScope columns(*builder);
  columns.Begin(kChoicesPerRow, layout.GetButtonWidthOneSixth());
  for (const wchar_t* value : Periods()) {
    columns.Next();
    AddChoice(value);
  }
  builder->GetGrid().Arrange();
  if (current_) current_->FocusFirst();
}

void CKP4RecordPeriod::AddChoice(const wchar_t* value) {
  const Settings::SettingObjectPtr setting = GetSetting();
  const std::wstring shown = Settings::FormatDisplayText(setting, value, GetView(), true);
  CGUICommandPtr command(new Commands::BindValueCommand(value, setting));
  // The follow-up is attached to every choice, so it does not depend on which period is picked.
  if (GetFollowUp()) command->AddFollowUp(GetFollowUp(), false);
  const StylesGen::IBGContainer choiceTemplate = controlTemplates.GetButtonWithCenteredLabel();
  CKP4ButtonControl* button =
      builder->AddCommandButton(Localization::TranslatedText(shown), command, &choiceTemplate.Storage());
  // Each wide character is narrowed to one char, which keeps plain ASCII captions unchanged.
  button->SetAutoTestId(std::string(shown.begin(), shown.end()));
  choices_.push_back(button);
  // Compared as text: a stored "1" finds its button, a stored "1.0" finds none and leaves current_
  // null.
  if (setting->GetValue() == value) current_ = button;
}

void CKP4RecordPeriod::OnActivate() {
  BaseSettingEditorScreen::OnActivate();
  // The base class activates first, so that the focus set here is the last word.
  if (current_) current_->FocusFirst();
}
