// Screen 309 "Recall Settings": recall, rename and delete the selected settings file.

#include <memory>

#include "Commands/CommandWithHandler.h"
#include "Commands/ConfirmationCommand.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SettingsScreens/SettingsFilesScreen.h"

namespace {

using namespace SettingsScreens;

constexpr int kScreenId = 309;
const wchar_t* const kContext = L"Recall Settings";

std::wstring SelectedName() { return Settings::GetValue<std::wstring>(kSelectedNameSetting); }

CGUICommandPtr MakeRecallCommand() {
  auto* recall = new Commands::ConfirmationCommand();
  recall->SetCondition([](eC_String& question) {
    const std::wstring name = SelectedName();
    if (name.empty()) return false;
    question = QuestionWithName(L"Do you want to recall settings from file?", kContext, name);
    return true;
  });
  // A file that cannot be read leaves the live settings as they were; the confirmation then
  // refreshes the screen either way.
  recall->SetAction([] { SettingsFiles().Recall(SelectedName()); });
  return CGUICommandPtr(recall);
}

CGUICommandPtr MakeRenameCommand() {
  auto oldName = std::make_shared<std::wstring>();
  const CGUICommandPtr rename(new Commands::CommandWithHandler([oldName] {
    if (SettingsFiles().Rename(*oldName, SelectedName())) PostSwitch(kScreenId);
  }));
  const CGUICommandPtr edit = MakeNameEditorCommand(kSelectedNameSetting, rename);
  return CGUICommandPtr(new Commands::CommandWithHandler([oldName, edit] {
    *oldName = SelectedName();
    edit->Do();
  }));
}

CGUICommandPtr MakeDeleteCommand() {
  auto* remove = new Commands::ConfirmationCommand();
  // The question names no file, so it is asked with or without a selection.
  remove->SetCondition([](eC_String& question) {
    question = ScreenBases::Text(L"Do you want to delete settings file", kContext).Text;
    return true;
  });
  remove->SetAction([] {
    if (SettingsFiles().Delete(SelectedName())) PostSwitch(kScreenId);
  });
  return CGUICommandPtr(remove);
}

// Three buttons beside the selected row share the other half of the screen.
float RecallButtonWidth(const StylesGen::ILayout& layout) {
  return layout.GetButtonWidthHalf() * 0.33333334f - layout.GetHorizontalGap();
}

class CKP4RecallSettings : public SettingsFilesScreen {
 public:

  explicit CKP4RecallSettings(const ScreenCreateArgs& args)
      : SettingsFilesScreen(args, kContext, &RecallButtonWidth,
                            {{L"Recall", MakeRecallCommand()},
                             {L"Rename", MakeRenameCommand()},
                             {L"Delete", MakeDeleteCommand()}}) {}
};

[[maybe_unused]] const bool registered = RegisterScreen(
    kScreenId, L"Recall Settings", &CreateScreen<CKP4RecallSettings>, ScreenStyles::kSettings, 0);

}  // namespace
