// Screen 314 "Save Settings": save under a new name typed on the keyboard, or over the selected
// file after a question.

#include "Commands/ConfirmationCommand.h"
#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/SettingsScreens/SettingsFilesScreen.h"

namespace {

using namespace SettingsScreens;

// Used both to register the screen and as the target of SaveSettings, which is how a save leads
// back to a freshly built list.
constexpr int kScreenId = 314;
const wchar_t* const kContext = L"Save Settings";

// Saves under the name the setting holds, then switches to this screen itself, which lists the
// files again.
class SaveSettings : public Commands::SwitchToScreen {
 public:
  // Only the pointer to the setting id is stored, so the text must outlive the command; the
  // callers here pass named constants.
  explicit SaveSettings(const char* settingId)
      : Commands::SwitchToScreen(kScreenId, ScreenArgsPtr(), Commands::kForward), settingId_(settingId) {}
  void Do() override {
    // The name is read when the command runs, not when it is made, so it is the one just typed or
    // selected. Saving comes before the switch so that the new list can include the file.
    SettingsFiles().Save(Settings::GetValue<std::wstring>(settingId_));
    Commands::SwitchToScreen::Do();
  }

 private:
  const char* settingId_;
};

CGUICommandPtr MakeSaveCommand(const char* settingId) { return CGUICommandPtr(new SaveSettings(settingId)); }

CGUICommandPtr MakeReplaceCommand() {
  auto* replace = new Commands::ConfirmationCommand();
  replace->SetCondition([](eC_String& question) {
    const std::wstring name = Settings::GetValue<std::wstring>(kSelectedNameSetting);
    // With no file selected there is nothing to replace, so the condition fails before a question
    // is composed.
    if (name.empty()) return false;
    question = QuestionWithName(L"Do you want to replace existing file?", kContext, name);
    return true;
  });
  // The save is queued as a command of its own, made only when the action runs, instead of being
  // carried out inside the confirmation.
  replace->SetAction([] { CGUICommandHandler::Instance().AddCommand(MakeSaveCommand(kSelectedNameSetting)); });
  return CGUICommandPtr(replace);
}

float SaveButtonWidth(const StylesGen::ILayout& layout) { return layout.GetButtonWidthQuarter(); }

class CKP4SaveSettings : public SettingsFilesScreen {
 public:
  // The two buttons work on different settings: a typed name goes to kNewNameSetting and leaves
  // the selected row's name, which "Replace" reads, untouched.
  explicit CKP4SaveSettings(const ScreenCreateArgs& args)
      : SettingsFilesScreen(args, kContext, &SaveButtonWidth,
                            {{L"Save New", MakeNameEditorCommand(kNewNameSetting, MakeSaveCommand(kNewNameSetting))},
                             {L"Replace", MakeReplaceCommand()}}) {}
};

[[maybe_unused]] const bool registered =
    RegisterScreen(kScreenId, L"Save Settings", &CreateScreen<CKP4SaveSettings>, ScreenStyles::kSettings, 0);

}  // namespace
