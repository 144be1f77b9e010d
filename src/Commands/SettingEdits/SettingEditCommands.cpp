/*
 * Carries edited values through the settings transaction and on to the next screen. A chosen value
 * is written as a deferred change, which CloseSettingsTransaction later stores or drops together
 * with the others. Choosing a value or opening the keyboard leaves the transaction open; apply,
 * cancel and the close command end it.
 */
#include "Commands/SettingEdits/SettingEditCommands.h"

#include "Commands/ScreenServices.h"
#include "Commands/SwitchToScreen.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "KeyboardCore/Converters/CKP4TextConverter.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"

namespace Commands {

void CloseSettingsTransaction(bool apply) {
  if (Settings::ISettingObjectModel* model = Settings::GetSettingObjectModel()) model->CommitChanges(apply);
}

void BindValueCommand::Do() {
  if (setting_) setting_->SetValue(valueText_.c_str(), Settings::kDeferChange);
  IScreenServices* services = GetScreenServices();
  // Read on each run, not in the constructor, so it is the screen to return to at that moment; 168
  // serves when there are no screen services.
  const HistoryEntry previous = services ? services->GetPreviousScreen() : HistoryEntry{168, ScreenArgsPtr()};
  if (backSwitch_) RemoveFollowUp(backSwitch_);
  backSwitch_ = CGUICommandPtr(new SwitchToScreen(previous, kBack));
  AddFollowUp(backSwitch_, false);
}

void EditValueByKeyboardCommand::Execute() {
  using Converter = KP4Keyboard::CKP4TextConverter<KP4Keyboard::CKP4IntConverter, KP4Keyboard::CKP4PointerSource>;
  auto converter = std::make_shared<Converter>();
  converter->GetSource().SetTarget(value_);
  KeyboardEditorArgs editor;
  editor.caption = L"Edit";
  editor.layoutId = KP4Keyboard::kSignedDigitPadLayout;
  editor.multiLine = 0;
  editor.insertMode = 1;
  editor.format = L"VER01:+########0";
  editor.converter = std::move(converter);
  // No OK and no Cancel command: the keyboard goes back for both.
  SetKeyboardEditorArgs(editor);
  if (IScreenServices* services = GetScreenServices()) services->SwitchToScreen(kKeyboardScreenId, ScreenArgsPtr(), kForward);
}

// Only a BasicCommand follow-up can say no; the cast gives null for another kind or for none, and
// then apply is allowed.
bool ApplySettingsCommand::CanExecute() {
  if (auto* basic = dynamic_cast<BasicCommand*>(followUp_.get())) return basic->CanExecute();
  return true;
}

void ApplySettingsCommand::Execute() {
  IScreenServices* services = GetScreenServices();
  std::string message;
  // Must come before the commit: returning here leaves the transaction open for another try or a
  // cancel.
  if (services && !services->ApplyCurrentModel(message)) {
    services->ShowMessageBox(eC_String(message.c_str()), 0.0f, 1);
    return;
  }
  CloseSettingsTransaction(true);
  if (followUp_) followUp_->Do();
}

void CancelSettingsCommand::Do() {
  CloseSettingsTransaction(false);
  // Posted, so it runs when the queue reaches it, whereas apply calls its follow-up directly.
  if (followUp_) CGUICommandHandler::Instance().AddCommand(followUp_);
}

}  // namespace Commands
