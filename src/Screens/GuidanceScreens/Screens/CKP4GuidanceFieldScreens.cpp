/*
 * Lays out three guidance screens in their constructors and carries out the commands behind the
 * erase and save buttons. Each constructor sets the bottom line, gives the grid its column width
 * and row height, adds its buttons and calls Arrange last. The erase commands change the field
 * held by the guidance session, while saving under a name works on a temporary setting that is
 * filled before the switch to the name screen.
 */
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldScreens.h"

#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "Screens/GuidanceScreens/Screens/FieldCommands.h"
#include "Screens/GuidanceScreens/Screens/GuidanceCommands.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"

namespace {

Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context));
}

// Runs the erase, then the panel's refresh; the screen stays.
CGUICommandPtr EraseCommand(CGUICommand* erase) {
  // The raw pointer is wrapped at once, so callers pass a fresh object and keep no pointer of
  // their own. The refresh is a follow-up because the panel has to see the field as the erase left
  // it.
  CGUICommandPtr command(erase);
  command->AddFollowUp(CGUICommandPtr(new GuidanceCommands::UpdateControlPanelCommand));
  return command;
}

}  // namespace

CKP4GuidanceOpenField::CKP4GuidanceOpenField(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  // An empty command: the choice is made by the menu entries, so the right button has nothing to
  // apply.
  bottomLine.right.command = CGUICommandPtr();
  GridLayout& grid = builder->GetGrid();
  // One column with the left bound kept free on both sides: a width of 800 with a bound of 20
  // gives 760.
  builder->PushColumnWidth(GetWidth() - 2 * layout.GetLeftBound());
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.UseSmallGap();
  grid.defaultAlignment = 2;
  // Each menu entry on a row of its own, spaced by the normal gap.
  const struct {
    const wchar_t* caption;
    int target;
  } entries[] = {{L"Load field from shapefile", 120}, {L"Select polygonal boundary of the field", 119},
                 {L"Create AB line", 112}};
  for (const auto& entry : entries) {
    builder->AddMenuButton(Text(entry.caption, L"Open Field"), entry.target);
    grid.SetRowGapNormal();
    grid.NextRow();
  }
  grid.Arrange();
}

CKP4GuidanceSaveField::CKP4GuidanceSaveField(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeCancelApply();
  bottomLine.right.command = CGUICommandPtr(new GuidanceCommands::SaveFieldAsCommand);
  GridLayout& grid = builder->GetGrid();
  grid.UseSmallGap();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.defaultAlignment = 2;
  // The one row sits at the top of the area, with no gap before it.
  grid.SetRowGap(0);
  // The button edits the temporary name, so leaving by Cancel keeps the open field's own name
  // setting as it was.
  builder->AddValueButtonWithTemplate(Text(L"Field Name:", L"Save Field as"), "Stng/Guidance/Field/TmpFieldName", 0,
                                      nullptr);
  grid.Arrange();
}

CKP4GuidanceEraseFieldScreen::CKP4GuidanceEraseFieldScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  bottomLine.right.command = CGUICommandPtr();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.UseSmallGap();
  grid.defaultAlignment = 2;
  builder->AddCommandButton(Text(L"Erase Covered", L"Erase Field"),
                            EraseCommand(new GuidanceCommands::EraseCoveredCommand));
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->AddCommandButton(Text(L"Erase Swaths", L"Erase Field"),
                            EraseCommand(new GuidanceCommands::EraseSwathsCommand));
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->AddCommandButton(Text(L"Erase All", L"Erase Field"), EraseCommand(new GuidanceCommands::EraseAllCommand));
  grid.SetRowGapSmall();
  grid.NextRow();
  grid.Arrange();
}

namespace GuidanceCommands {

void EraseCoveredCommand::Do() { Guidance::ClearCoverage(); }
void EraseSwathsCommand::Do() { Guidance::GuidanceSession::Instance().Engine().ClearSwaths(); }
void EraseAllCommand::Do() { Guidance::GuidanceSession::Instance().Engine().ClearField(); }

CGUICommandPtr MakeSaveFieldAsCommand() {
  // The name is copied when the command is built, not when it runs, and replaces whatever was
  // typed there before. With no field open the name to edit starts empty.
  Settings::SetValue<std::wstring>("Stng/Guidance/Field/TmpFieldName",
                                   Settings::GetValueTextById("Stng/Guidance/Field/FieldName"), 0);
  return CGUICommandPtr(new Commands::SwitchToScreen(CKP4GuidanceSaveField::kScreenId, nullptr, 2));
}

}  // namespace GuidanceCommands
