/*
 * Builds the guidance settings menu and its tractor, light bar and debug screens, and runs the
 * commands behind their bottom lines. The controls are bound to settings by path, so values reach
 * the engine only when an apply command calls its group's applier. Applying and cancelling both
 * end by queuing the way back, but a refused apply leaves the user on the screen.
 */
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceSettingsScreens.h"

#include "Commands/SwitchToScreen.h"
#include "Enumerations/StyleEnumerations.h"
#include "Guidance/EngineParameters.h"
#include "Screens/Bases/GuidancePanels/GuidanceSettings.h"
#include "Guidance/VehicleSimulator.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldControl.h"

namespace {

Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context));
}

// The previous screen returns as soon as the running command ends, before anything queued after it.
void QueueBack(CGUICommand& running) { running.AddFollowUp(CGUICommandPtr(new Commands::BackScreenCommand()), true); }

// Both types are built without arguments, which is why each settings group has its own small
// command classes that fix the group in their constructors.
template <class Cancel, class Apply>
void CancelApplyBottomLine(BottomLineButtons& line) {
  line = BottomLineButtons::MakeCancelApply();
  line.left.SetCommand(CGUICommandPtr(new Cancel()));
  line.right.SetCommand(CGUICommandPtr(new Apply()));
}

}  // namespace

CKP4GuidanceSettingsScreen::CKP4GuidanceSettingsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  // The menu has no values of its own to apply, so the right button carries no command.
  bottomLine.right.command = CGUICommandPtr();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.UseSmallGap();
  grid.defaultAlignment = 2;
  // The targets are screen numbers: 413, 177 and 117 must stay equal to the kScreenId of the
  // tractor, light bar and debug screens, since nothing here ties them together at compile time.
  const struct {
    const wchar_t* caption;
    int target;
  } entries[] = {{L"Tractor", 413}, {L"Lightbar", 177}, {L"Color Set 1", 115},
                 {L"Color Set 2", 116}, {L"Erase Field", 118}, {L"Debug", 117}};
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    builder->AddIconButton(Text(entries[i].caption, L"Guidance Settings"), entries[i].target,
                           IMG_SMALLICONS_SYSTEM_RESOURCES, IMG_SMALLICONS_SYSTEM_RESOURCES);
    // Two buttons fill a row, so the row ends after each odd index: i = 1, 3 and 5 give three rows
    // from six entries. With an odd number of entries the last row would not be closed here.
    if (i % 2 == 1) {
      grid.SetRowGapSmall();
      grid.NextRow();
    }
  }
  grid.Arrange();
}

// The captions are looked up in the "Tractor" translation context, and the order of the add calls
// gives the order on the screen, two controls to a row. The setting paths are plain strings, so a
// misspelt one still compiles.
CKP4TractorScreen::CKP4TractorScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  CancelApplyBottomLine<GuidanceCommands::CancelTractorSettingsCommand, GuidanceCommands::ApplyTractorSettingsCommand>(bottomLine);
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->AddValueButtonWithTemplate(Text(L"Turning Radius", L"Tractor"), "Stng/Guidance/Tractor/MinTurnRadius", 0,
                                      nullptr);
  builder->AddValueButtonWithTemplate(Text(L"Implement Width", L"Tractor"), "Stng/Guidance/Tractor/ImplementWidth", 0,
                                      nullptr);
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->AddValueButtonWithTemplate(Text(L"Overlap", L"Tractor"), "Stng/Guidance/Tractor/Overlap", 0, nullptr);
  builder->AddValueButtonWithTemplate(Text(L"Hitch", L"Tractor"), "Stng/Guidance/Tractor/Hitch", 0, nullptr);
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->AddValueButtonWithTemplate(Text(L"Speed Threshold", L"Tractor"), "Stng/Guidance/Tractor/SpeedThreshold", 0,
                                      nullptr);
  builder->AddBoundCheckBox(Text(L"Use only RTK Fixed Solution", L"Tractor"), "Stng/Guidance/Tractor/UseOnlyRTKFixedSol");
  grid.SetRowGapSmall();
  grid.NextRow();
  grid.Arrange();
}

// Both values shape the light bar itself, which is why applying them also asks for a rebuild of
// the LEDs. Each button gets a row of its own.
CKP4LightbarScreen::CKP4LightbarScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  CancelApplyBottomLine<GuidanceCommands::CancelLightBarSettingsCommand, GuidanceCommands::ApplyLightBarSettingsCommand>(bottomLine);
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.UseSmallGap();
  grid.defaultAlignment = 2;
  builder->AddValueButtonWithTemplate(Text(L"1-LED Deviation", L"Lightbar"), "Stng/Guidance/Lightbar/OneLEDDeviation",
                                      0, nullptr);
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->AddValueButtonWithTemplate(Text(L"Number of LEDs", L"Lightbar"), "Stng/Guidance/Lightbar/LEDsCount", 0,
                                      nullptr);
  grid.SetRowGapNormal();
  grid.NextRow();
  grid.Arrange();
}

CKP4GuidanceDebugScreen::CKP4GuidanceDebugScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  CancelApplyBottomLine<GuidanceCommands::CancelDebugSettingsCommand, GuidanceCommands::ApplyDebugSettingsCommand>(bottomLine);
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  // The path doesn't tell which group a setting is applied with: this one and "Logging" lie under
  // "Tractor", yet this screen's buttons run the debug group's commands.
  builder->AddBoundCheckBox(Text(L"Use Simulator", L"Debug Settings"), "Stng/Guidance/Tractor/UseSimulator");
  builder->AddBoundCheckBox(Text(L"Debug Info", L"Debug Settings"), "Stng/Guidance/Field/Show/DoShowDebugInfo");
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->AddBoundCheckBox(Text(L"Logging", L"Debug Settings"), "Stng/Guidance/Tractor/Logging");
  grid.SetRowGapSmall();
  grid.NextRow();
  grid.Arrange();
}

namespace GuidanceCommands {

// Stores the applier's answer in accepted_, which Accepted() reports afterwards; before the first
// run it is false. A new group needs a case here and in CancelSettingsCommand::Do, otherwise
// accepted_ would keep its old value.
void ApplySettingsCommand::Do() {
  switch (group_) {
    case SettingsGroup::Tractor: accepted_ = Guidance::ApplyTractorSettings(); break;
    case SettingsGroup::LightBar:
      accepted_ = Guidance::ApplyLightBarSettings();
      // Asked for only after acceptance, because a refusal leaves the engine's light bar values as
      // they were and the LEDs already drawn still fit them.
      if (accepted_) CKP4GuidanceFieldControl::RequestLightBarRebuild();
      break;
    case SettingsGroup::Debug: accepted_ = Guidance::ApplyDebugSettings(); break;
  }
  // Without the follow-up the screen stays open, so the user can correct the values and apply
  // again.
  if (accepted_) QueueBack(*this);
}

// Undoes what the controls have already written to the settings. Reverting gives no result to
// check, so the way back is queued in every case.
void CancelSettingsCommand::Do() {
  switch (group_) {
    case SettingsGroup::Tractor: Guidance::RevertTractorSettings(); break;
    case SettingsGroup::LightBar: Guidance::RevertLightBarSettings(); break;
    case SettingsGroup::Debug: Guidance::RevertDebugSettings(); break;
  }
  QueueBack(*this);
}

}  // namespace GuidanceCommands
