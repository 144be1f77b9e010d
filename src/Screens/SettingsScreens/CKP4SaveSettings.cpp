// Screen 314 "Save Settings": save under a new name typed on the keyboard, or over the selected
// file after a question. A save that fails says so.

#include "Commands/CommandWithHandler.h"
#include "Commands/ConfirmationCommand.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/SettingsScreens/SettingsFilesScreen.h"

namespace {

using namespace SettingsScreens;

constexpr int kScreenId = 314;
const wchar_t* const kContext = L"Save Settings";

// Saves under the name the setting holds, then shows the list again.
CGUICommandPtr MakeSaveCommand(const char* settingId) {
  return CGUICommandPtr(new Commands::CommandWithHandler([settingId] {
    const std::wstring name = Settings::GetValue<std::wstring>(settingId);
    if (!SettingsFiles().Save(name)) {
      ShowFailure(L"Settings could not be saved:", kContext, name);
      return;
    }
    PostSwitch(kScreenId);
  }));
}

CGUICommandPtr MakeReplaceCommand() {
  auto* replace = new Commands::ConfirmationCommand();
  replace->SetCondition([](eC_String& question) {
    const std::wstring name = Settings::GetValue<std::wstring>(kSelectedNameSetting);
    if (name.empty()) return false;
    question = QuestionWithName(L"Do you want to replace existing file?", kContext, name);
    return true;
  });
  replace->SetCommand(MakeSaveCommand(kSelectedNameSetting));
  return CGUICommandPtr(replace);
}

float SaveButtonWidth(const StylesGen::ILayout& layout) { return layout.GetButtonWidthQuarter(); }

class CKP4SaveSettings : public SettingsFilesScreen {
 public:
  explicit CKP4SaveSettings(const ScreenCreateArgs& args)
      : SettingsFilesScreen(args, kContext, &SaveButtonWidth,
                            {{L"Save New", MakeNameEditorCommand(kNewNameSetting, MakeSaveCommand(kNewNameSetting))},
                             {L"Replace", MakeReplaceCommand()}}) {}
};

[[maybe_unused]] const bool registered =
    RegisterScreen(kScreenId, L"Save Settings", &CreateScreen<CKP4SaveSettings>, ScreenStyles::kSettings, 0);

}  // namespace
