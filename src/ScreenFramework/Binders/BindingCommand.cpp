#include "ScreenFramework/Binders/BindingCommand.h"

#include "Commands/ScreenServices.h"
#include "ScreenFramework/Binders/ControlBinders.h"
#include "ScreenFramework/Binders/ISettingEditorScreen.h"
#include "Settings/Interfaces/ISettingView.h"
#include "Settings/Model/SettingsAccess.h"

namespace {

BindingCommand::KeyboardPreparer& Preparer() {
  static BindingCommand::KeyboardPreparer preparer;
  return preparer;
}

constexpr int kAllKindsButPresets = static_cast<int>(0xFFFFFFEFu);
constexpr int kAnyKind = -1;

// The screen opened for a setting mirrors the setting's enabled state.
void BindOpenedScreen(CGUIObject* screen, const std::string& settingId) {
  KP4Binder* binder = GetBinder();
  auto* subject = dynamic_cast<KP4Subject*>(screen);
  if (binder && subject) binder->BindScreen(screen, subject, settingId);
}

}  // namespace

void BindingCommand::SetKeyboardPreparer(KeyboardPreparer preparer) { Preparer() = std::move(preparer); }

void BindingCommand::ResolveEditorScreen() {
  if (callback_ && screenId_ == 0) screenId_ = kListEditorScreen;
  Settings::ISettingViewModel* views = Settings::GetSettingViewModel();
  if (screenId_ == 0 && (viewKind_ == 0 || viewKind_ == Settings::kEditorScreenView) && views) {
    if (const Settings::SettingViewPtr view = views->GetView(settingId_, Settings::kEditorScreenView)) {
      screenId_ = view->GetEditorScreenId();
    } else if (const Settings::SettingViewPtr any = views->FindView(settingId_, kAllKindsButPresets)) {
      viewKind_ = any->GetKind();
    }
  }
  if (viewKind_ == Settings::kChoiceListView) screenId_ = kListEditorScreen;
}

void BindingCommand::Do() {
  ResolveEditorScreen();
  if (screenId_ != 0 && screenId_ != kKeyboardScreen)
    OpenEditorScreen();
  else
    OpenKeyboard();
}

void BindingCommand::OpenEditorScreen() {
  Commands::IScreenServices* services = Commands::GetScreenServices();
  if (!services) return;
  const std::string settingId = settingId_;
  const ISettingEditorScreen::ButtonCallback callback = callback_;
  const CGUICommandPtr followUp = followUp_;
  // A screen that is no setting editor is still switched to (with its slide and bars); only the
  // binding is skipped, so the switch never stays half done.
  services->SwitchToPreparedScreen(screenId_, ScreenArgsPtr(), Commands::kForward,
                                   [settingId, callback, followUp](CGUIObject* screen) {
                                     auto* editor = dynamic_cast<ISettingEditorScreen*>(screen);
                                     if (!editor) return;
                                     editor->SetCallback(callback);
                                     editor->SetFollowUpCommand(followUp);
                                     if (Settings::ISettingViewModel* views = Settings::GetSettingViewModel()) {
                                       if (const Settings::SettingViewPtr list =
                                               views->GetView(settingId, Settings::kChoiceListView)) {
                                         editor->SetSetting(Settings::GetObjectById(settingId), list);
                                         editor->BuildChoices();
                                       }
                                     }
                                     BindOpenedScreen(screen, settingId);
                                   });
}

void BindingCommand::OpenKeyboard() {
  Settings::ISettingViewModel* views = Settings::GetSettingViewModel();
  if (!views) return;
  const Settings::SettingObjectPtr setting = Settings::GetObjectById(settingId_);
  const Settings::SettingViewPtr view = views->FindView(settingId_, kAnyKind);
  if (!view) return;
  const KeyboardPreparer& prepare = Preparer();
  if (!prepare || !prepare(setting, view, followUp_, keyboardExtra_)) return;
  Commands::IScreenServices* services = Commands::GetScreenServices();
  if (!services) return;
  const std::string settingId = settingId_;
  services->SwitchToPreparedScreen(kKeyboardScreen, ScreenArgsPtr(), Commands::kForward,
                                   [settingId](CGUIObject* screen) { BindOpenedScreen(screen, settingId); });
}
