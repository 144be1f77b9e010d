#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldScreens.h"

#include "Commands/DelegatedCommand.h"
#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "Screens/GuidanceScreens/Screens/FieldCommands.h"
#include "Screens/GuidanceScreens/Screens/GuidanceCommands.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"

namespace {

Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context));
}

// Runs the erase, then the panel's refresh; the screen stays.
CGUICommandPtr EraseCommand(std::function<void()> erase) {
  CGUICommandPtr command(new Commands::DelegatedCommand(std::move(erase)));
  command->AddFollowUp(CGUICommandPtr(new GuidanceCommands::UpdateControlPanelCommand));
  return command;
}

}  // namespace

CKP4GuidanceOpenField::CKP4GuidanceOpenField(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineRecords::MakeBackApply();
  bottomLine.right.command = CGUICommandPtr();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(GetWidth() - 2 * layout.GetLeftBound());
  builder->AddMenuButton(Text(L"Load field from shapefile", L"Open Field"), 120);
  grid.NextRow();
  builder->AddMenuButton(Text(L"Select polygonal boundary of the field", L"Open Field"), 119);
  grid.NextRow();
  builder->AddMenuButton(Text(L"Create AB line", L"Open Field"), 112);
  grid.Arrange();
}

CKP4GuidanceSaveField::CKP4GuidanceSaveField(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineRecords::MakeCancelApply();
  bottomLine.right.command = CGUICommandPtr(new GuidanceCommands::SaveFieldAsCommand);
  builder->PushColumnWidth(GetWidth() - 2 * layout.GetLeftBound());
  builder->AddValueButtonWithTemplate(Text(L"Field Name:", L"Save Field as"), "Stng/Guidance/Field/TmpFieldName", 0,
                                      nullptr);
  builder->GetGrid().Arrange();
}

CKP4GuidanceEraseFieldScreen::CKP4GuidanceEraseFieldScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineRecords::MakeBackApply();
  bottomLine.right.command = CGUICommandPtr();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(GetWidth() - 2 * layout.GetLeftBound());
  auto& session = Guidance::GuidanceSession::Instance();
  builder->AddCommandButton(Text(L"Erase Covered", L"Erase Field"),
                            EraseCommand([&session] { session.GetCoverage().Clear(); }));
  grid.NextRow();
  builder->AddCommandButton(Text(L"Erase Swaths", L"Erase Field"),
                            EraseCommand([&session] { session.Engine().ClearSwaths(); }));
  grid.NextRow();
  builder->AddCommandButton(Text(L"Erase All", L"Erase Field"),
                            EraseCommand([&session] { session.Engine().ClearField(); }));
  grid.Arrange();
}

namespace GuidanceCommands {

CGUICommandPtr MakeSaveFieldAsCommand() {
  Settings::SetValue<std::wstring>("Stng/Guidance/Field/TmpFieldName",
                                   Settings::GetValueTextById("Stng/Guidance/Field/FieldName"), 0);
  return CGUICommandPtr(new Commands::SwitchToScreen(CKP4GuidanceSaveField::kScreenId, nullptr, 2));
}

}  // namespace GuidanceCommands
