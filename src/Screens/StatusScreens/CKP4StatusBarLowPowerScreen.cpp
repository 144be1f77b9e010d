/*
 * Offers either a menu or a running countdown, chosen once in the constructor by the device's test
 * mode. The countdown advances in DoAnimate, called by the timer: LowPower::RunStep judges the
 * voltages and the count, and the screen shows and carries out the result. The remaining count
 * lives in the settings, not in the object, so it outlasts the screen. The same settings tell the
 * battery task whether the screen is open and how long to wait before opening it again.
 */
#include "Screens/StatusScreens/CKP4StatusBarLowPowerScreen.h"

#include <cstdio>

#include "Commands/ApplicationCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Base/StyleValues.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Enumerations/StyleEnumerations.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/SystemState.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "Power/SystemSuspend.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/StatusScreens/LowPowerCountdown.h"
#include "Screens/StatusScreens/ProgramEnding.h"
#include "Screens/StatusScreens/StatusBarDevices.h"
#include "Utils/Logging/Log.h"

namespace {

using Screen = CKP4StatusBarLowPowerScreen;

const Localization::ContextTexts Text(L"Low Power Off");

// Back to the screen before; the battery task opens the screen again after `backTime` runs
// (10: the count goes on; 0: a new count of 60 on the next low-power report).
class BackWithWait : public Commands::BackScreenCommand {
 public:
  explicit BackWithWait(int backTime) : backTime_(backTime) {}
  void Do() override {
    // Both settings are written before the base command goes back, so the flag and the wait are in
    // place by the time the screen is left.
    Settings::SetValueTextById(Screen::kScreenIsOn, L"off", Settings::kStoreAndMap);
    Settings::SetValue<int>(Screen::kBackTime, backTime_, Settings::kStoreAndMap);
    Commands::BackScreenCommand::Do();
  }

 private:
  int backTime_;
};

// Ends at once, without a question; the bottom line and the menu both use it, and DoAnimate
// reaches the same ending by itself.
class TurnOffCommand : public CGUICommand {
 public:
  void Do() override { ProgramEnding::End(ProgramEnding::Ending::TurnOff); }
};

class SuspendCommand : public CGUICommand {
 public:
  void Do() override {
    std::string error;
    Host::Power::GetSystemSuspend().Suspend(&error);
  }
};

// A notice label: its text without the translation's hint.
Localization::TranslatedText Notice(const wchar_t* text) {
  Localization::TranslatedText translated = Text(text);
  translated.Hint = eC_String();
  return translated;
}

// The countdown is read at arm's length, as the battery runs out.
void SetLabelFont(CKP4LabelControl* label, const wchar_t* font) {
  // Lets callers pass the builder's result straight in; a null label is left alone.
  if (!label) return;
  // Works on a copy of the label's own style, so colour and all else but the font stay as the
  // template set them.
  TextStyleValues style = label->GetStoredTextStyle();
  style.SetFont(static_cast<int>(FontResource_t_FromString(font)));
  label->SetTextStyle(style);
}

const bool registered = RegisterScreen(Screen::kScreenId, L"Low Power Off", &CreateScreen<Screen>, 8, 0);

}  // namespace

CKP4StatusBarLowPowerScreen::CKP4StatusBarLowPowerScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  Settings::SetValueTextById(kScreenIsOn, L"on", Settings::kStoreAndMap);
  bottomLine = BottomLineButtons::MakeBackApplyVariant1();
  bottomLine.right.caption = Text(L"TurnOff").Text;
  bottomLine.right.SetCommand(CGUICommandPtr(new TurnOffCommand()));
  bottomLine.left.caption = Text(L"Back/Wait").Text;
  bottomLine.left.SetCommand(CGUICommandPtr(new BackWithWait(10)));
  SystemState* state = GetStatusBarDevices().GetSystemState();
  // Asked only here, so the layout cannot change while the screen lives. Without a system state
  // the menu is built.
  if (state && state->IsTestMode())
    BuildCountdown();
  else
    BuildMenu();
  builder->GetGrid().Arrange();
}

CKP4StatusBarLowPowerScreen::~CKP4StatusBarLowPowerScreen() { Leave(); }

void CKP4StatusBarLowPowerScreen::OnDeactivate() { Leave(); }

// Runs on deactivation and again on destruction, so that the timer is not left with a callback to
// a destroyed screen. In the menu layout there is no callback to remove, and only the flag
// matters.
void CKP4StatusBarLowPowerScreen::Leave() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  Settings::SetValueTextById(kScreenIsOn, L"off", Settings::kStoreAndMap);
}

// Leaves secondsButton_ null, which is how IsCountdown tells the two layouts apart, and starts no
// timer.
void CKP4StatusBarLowPowerScreen::BuildMenu() {
  GridLayout& grid = builder->GetGrid();
  grid.UseNormalGap();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->AddLabel(Notice(L"Critical Low Power remains!!!"));
  grid.NextRow();
  builder->AddCommandButton(Text(L"Turn Off"), CGUICommandPtr(new TurnOffCommand()));
  grid.NextRow();
  builder->AddCommandButton(Text(L"Suspend"), CGUICommandPtr(new SuspendCommand()));
  grid.NextRow();
  builder->AddMenuButton(Text(L"Home"), Commands::kHomeScreenId);
  grid.NextRow();
  builder->AddCommandButton(Text(L"Exit"), CGUICommandPtr(new Commands::ExitCommand()));
}

// Creates the three buttons that DoAnimate writes to. Each PushColumnWidth holds for the controls
// added after it, so its place between the rows matters.
void CKP4StatusBarLowPowerScreen::BuildCountdown() {
  GridLayout& grid = builder->GetGrid();
  grid.defaultAlignment = 2;
  grid.UseZeroGap();
  builder->PushRowHeight(0.9f * layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  const StylesGen::ILabel bold = controlTemplates.GetLabelBold_Center();
  SetLabelFont(builder->AddLabelSized(Text(L"Battery is empty"), &bold.Storage(), false), L"FNT_36_BOLD");
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  builder->AddLabel(Notice(L"Current Voltage"));
  builder->AddLabel(Notice(L"Cutoff Voltage"));
  grid.NextRow();
  voltageButton_ = builder->AddButton(Text(L" "), 0);
  // "6.10" is only the caption at creation; the stored cut-off voltage replaces it on the next
  // line.
  cutoffButton_ = builder->AddButton(Text(L"6.10"), 0);
  cutoffButton_->SetCaption(eC_String(Settings::GetValueTextById(kCutOffVoltage)));
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  grid.NextRow();
  // Only the first notice takes a template of its own; these two are plain labels in large type.
  SetLabelFont(builder->AddLabel(Text(L"Apply external power,")), L"FNT_36_BOLD");
  grid.NextRow();
  SetLabelFont(builder->AddLabel(Text(L"or it will turn off in")), L"FNT_36_BOLD");
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  secondsButton_ = builder->AddButton(Text(L"60"), 0);
  // The count continues from the settings: a stored 42 is shown as 42, not as the 60 given at
  // creation.
  secondsButton_->SetCaption(eC_String(std::to_wstring(Settings::GetValueIntById(kRemain))));
  // One red style serves both the normal and the active state, so the number looks the same with
  // or without focus.
  TextStyleValues red = secondsButton_->GetNormalTextStyle();
  red.SetFont(static_cast<int>(FontResource_t_FromString(L"FNT_48_BOLD")));
  red.SetColor(StyleColor::FromStyle({255, 0, 0, 255}));
  secondsButton_->SetNormalTextStyle(red);
  secondsButton_->SetActiveTextStyle(red);
  secondsButton_->SetGrayedOut(true);
  grid.NextRow();
  SetLabelFont(builder->AddLabel(Text(L"seconds")), L"FNT_34_BOLD");
  // Registered last, when all the buttons that a step updates exist. The period is in
  // milliseconds, one step a second.
  CGUITimer::Instance().AddAnimationCallback(this, 1000);
}

// One step of the countdown: read the voltages, show them, then act on the verdict. In the menu
// layout it does nothing.
void CKP4StatusBarLowPowerScreen::DoAnimate(const eC_Value&) {
  if (!IsCountdown()) return;
  // The count is read afresh from the settings on every step and the new one comes back in
  // step.remain; the screen keeps no copy.
  const LowPower::Step step = LowPower::RunStep(LowPower::GetVoltageReader(), Settings::GetValueIntById(kRemain),
                                                Settings::GetValueBoolById(kResumeOnPowerOn));
  Util::Log("Int Bat Voltage = " + std::to_string(step.battery));
  wchar_t volts[32];
  // Two decimals for the button, so 7.384 reads 7.38, while the log lines carry the six decimals
  // of std::to_string.
  std::swprintf(volts, 32, L"%.2lf", step.battery);
  voltageButton_->SetCaption(eC_String(volts));
  Util::Log("Ext Bat Voltage = " + std::to_string(step.external));
  if (step.action == LowPower::Action::PowerOn) {
    // Runs after this step, on the GUI thread.
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new BackWithWait(0)));
    // Leaves before the count is stored or shown, so kRemain keeps its value from the step before.
    return;
  }
  // Stored before a turn-off is acted on, so the settings and the button agree even on the last
  // step.
  Settings::SetValue<int>(kRemain, step.remain, Settings::kStoreAndMap);
  secondsButton_->SetCaption(eC_String(std::to_wstring(step.remain)));
  if (step.action == LowPower::Action::TurnOff) {
    // Stops the steps first, so that no further one can ask for the turn-off again while the
    // ending is under way.
    CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
    ProgramEnding::End(ProgramEnding::Ending::TurnOff);
  }
}

bool LowPowerScreenRegistered() { return registered; }
