/*
 * Shows the settings files as a list and keeps the selected-name setting in step with the selected
 * row. The constructor builds the list and the buttons once; each showing then refills the rows
 * and writes the selection through OnRowSelected. The free functions serve the button commands: a
 * question that quotes a name, a queued screen switch and the editor for a new name.
 */
#include "Screens/SettingsScreens/SettingsFilesScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "KeyboardCore/Validations/CKP4Validations.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"

// A row outside the list, as with an empty folder, or a cell that is not text leaves the setting
// as it was.
void SettingsFilesScreen::OnRowSelected(int row) {
  if (row < 0 || row >= GetRows().GetNumberOfRows()) return;
  const auto* item = dynamic_cast<const CKP4ModelItemText*>(GetRows().GetItem(row, 0));
  if (item) Settings::SetValue<std::wstring>(SettingsScreens::kSelectedNameSetting, item->GetText().ToWide(), 1);
}

SettingsFilesScreen::SettingsFilesScreen(const ScreenCreateArgs& args, const wchar_t* context,
                                         ButtonWidth buttonWidth, std::vector<ButtonEntry> buttons)
    : BaseListScreen(args) {
  const StylesGen::ILayout listLayout = ListLayout();
  // The callback refers to the constructor's parameters, so it is valid only while this call runs.
  BuildList({true, listLayout.GetButtonWidthHalf(), buttonWidth(listLayout)}, [&] {
    for (const ButtonEntry& entry : buttons)
      buttons_.push_back(builder->AddCommandButton(ScreenBases::Text(entry.caption, context), entry.command));
  });
}

// The rows have to be set before the selection is read, because OnRowSelected checks the index
// against them and takes the name from them.
void SettingsFilesScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  // A cached screen is shown again: the list starts empty every time.
  SetRows(TextRows(eC_String(L"Settings"), SettingsScreens::SettingsFiles().List()));
  // The panel keeps its row (the first one for a shorter list) and that row is the selection:
  // the name shown highlighted is the one Recall, Rename, Delete and Replace act on.
  OnRowSelected(GetList()->GetSelectedIndex());
}

namespace SettingsScreens {

// The name is joined on after the translation, so it is no part of the text looked up.
eC_String QuestionWithName(const wchar_t* question, const wchar_t* context, const std::wstring& name) {
  return eC_String(ScreenBases::Text(question, context).Text.ToWide() + L"\n(\"" + name + L"\")");
}

void PostSwitch(int screenId) {
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(screenId, ScreenArgsPtr(), Commands::kForward)));
}

// The folder, slash and extension must match SettingsFiles::PathOf, or the check would look at
// another file than the one the name stands for. The setters are called on the concrete editor
// before the command pointer takes it over.
CGUICommandPtr MakeNameEditorCommand(const char* settingId, const CGUICommandPtr& followUp) {
  auto validation = std::make_shared<KP4Keyboard::CKP4FileExistenceValidation>();
  validation->SetFolderAndExtension(SettingsFiles().GetFolder() + L"/", L".ini");
  auto* editor = new BindingCommand(settingId, 2);
  editor->SetFollowUpCommand(followUp).SetValidation(validation);
  return CGUICommandPtr(editor);
}

}  // namespace SettingsScreens
