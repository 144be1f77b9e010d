// Screen 309 "Recall Settings": recall, rename and delete the selected settings file.

#include <string>

#include "Commands/CommandWithHandler.h"
#include "Commands/ConfirmationCommand.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SettingsScreens/RecallSettingsModel.h"
#include "Screens/SettingsScreens/SettingsFilesScreen.h"

namespace {

using namespace SettingsScreens;
using SCREEN_MODEL::RecallSettingsModel;

constexpr int kScreenId = 309;
const wchar_t* const kContext = L"Recall Settings";

RecallSettingsModel& Model() { return *SCREEN_MODEL::GetScreenModel<RecallSettingsModel>(GetScreenModelPool()); }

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

// The keyboard's OK once the editor took the new name: moves the file of the model's old name to
// the name the setting holds. Only a move that succeeded leaves the keyboard, for the list built
// again.
class RenameCommand : public CGUICommand {
 public:
  explicit RenameCommand(const char* settingId) : settingId_(settingId) {}
  void Do() override {
    if (SettingsFiles().Rename(Model().GetOldName(), Settings::GetValue<std::wstring>(settingId_)))
      PostSwitch(kScreenId);
  }

 private:
  const char* settingId_;
};

CGUICommandPtr MakeRenameCommand() {
  const CGUICommandPtr edit =
      MakeNameEditorCommand(kSelectedNameSetting, CGUICommandPtr(new RenameCommand(kSelectedNameSetting)));
  return CGUICommandPtr(new Commands::CommandWithHandler([edit] {
    Model().SetOldName(SelectedName());
    edit->Do();
  }));
}

// The fixed question names no file, so it is asked with or without a selection.
class DeleteSettingFileCommand : public Commands::ConfirmationCommand {
 public:
  DeleteSettingFileCommand(const eC_String& question, const char* settingId)
      : Commands::ConfirmationCommand(question), settingId_(settingId) {}
  void Execute() override {
    if (SettingsFiles().Delete(Settings::GetValue<std::wstring>(settingId_))) PostSwitch(kScreenId);
  }

 private:
  const char* settingId_;
};

// Three buttons beside the selected row share the other half of the screen.
float RecallButtonWidth(const StylesGen::ILayout& layout) {
  return layout.GetButtonWidthHalf() * 0.33333334f - layout.GetHorizontalGap();
}

class RecallSettingsList : public SettingsFilesScreen {
 public:
  explicit RecallSettingsList(const ScreenCreateArgs& args)
      : SettingsFilesScreen(
            args, kContext, &RecallButtonWidth,
            {{L"Recall", MakeRecallCommand()},
             {L"Rename", MakeRenameCommand()},
             {L"Delete", CGUICommandPtr(new DeleteSettingFileCommand(
                             ScreenBases::Text(L"Do you want to delete settings file", kContext).Text,
                             kSelectedNameSetting))}}) {}
};

class CKP4RecallSettings : public BaseScreenWithModel<RecallSettingsModel, RecallSettingsList> {
 public:
  explicit CKP4RecallSettings(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {}
};

[[maybe_unused]] const bool registered = RegisterScreen(
    kScreenId, L"Recall Settings", &CreateScreen<CKP4RecallSettings>, ScreenStyles::kSettings, 0);

}  // namespace
