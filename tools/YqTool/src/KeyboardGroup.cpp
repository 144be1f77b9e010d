/*
 * Changes one setting through the keyboard editor's own state, without showing a keyboard. Type
 * starts the settings model, binds the shared editor state to the setting's view, loads the text,
 * accepts it, and commits only when the editor finds it valid. The presenters, the editor state
 * and the settings model are shared by the process, so Type resets them before it returns.
 */
#include "KeyboardGroup.h"

#include "Quillet/Quillet.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Interfaces/ISettingViewModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

const char* const kKeyboardUsage = "keyboard type SETTING TEXT";

namespace {

constexpr int kAnyViewKind = -1;

int Type(const std::string& id, const std::string& text, std::ostream& out, std::ostream& err) {
  // The settings model gets this handler's address, so it is declared first and outlives the
  // CloseSettingsModel call below.
  Util::CommandHandler quickTasks(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
  Settings::SetupSettingsModel(
      &quickTasks, [](const wchar_t* source, const wchar_t*) { return new Dll::TString<wchar_t>(source); },
      &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
  std::wstring message;
  // The lambda holds a reference to the local message, so both presenters must be cleared before
  // this function returns. Hence the failures set result and fall through to the clean-up instead
  // of returning early.
  KeyboardEditorState::SetPresenters([&message](const std::wstring& shown) { message = shown; },
                                     [](const CGUICommandPtr&) {});
  int result = 1;
  const Settings::SettingViewPtr view = Settings::GetSettingViewModel()->FindView(id, kAnyViewKind);
  KeyboardEditorState& state = GetKeyboardEditorState();
  if (!view || !SetKeyboardEditorForSetting(Settings::GetObjectById(id), view)) {
    err << "the keyboard does not edit " << id << "\n";
  } else {
    state.ReloadText();
    state.LoadText(Util::Utf8ToWide(text));
    state.Accept();
    if (state.textBuffer.valid) {
      Settings::GetSettingObjectModel()->CommitChanges(true);
      out << Util::WideToUtf8(state.GetShownValueText()) << "\n";
      result = 0;
    } else {
      err << Util::WideToUtf8(message) << "\n";
    }
  }
  KeyboardEditorState::SetPresenters(nullptr, nullptr);
  state.Reset();
  Settings::CloseSettingsModel();
  return result;
}

}  // namespace

int RunKeyboardGroup(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 3 && args[0] == "type") return Type(args[1], args[2], out, err);
  err << "usage: yq-tool " << kKeyboardUsage << "\n";
  return 2;
}

}  // namespace YqTool
