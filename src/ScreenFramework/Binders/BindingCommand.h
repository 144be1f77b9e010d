#pragma once
// Opens the editor of a setting: the list editor (29) for item-list settings or when a button
// callback is given, the screen a setting's editor-screen view names, else the on-screen keyboard (174).
// The opened editor is bound to the setting, so it shows and follows it. GUI thread.

#include <functional>
#include <memory>
#include <string>

#include "GuiKit/Commands/CGUICommand.h"
#include "ScreenFramework/Binders/ISettingEditorScreen.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Interfaces/ISettingViewModel.h"

namespace KP4Keyboard {
class CKP4ITextValidation;
}

class BindingCommand : public CGUICommand {
 public:
  static constexpr int kListEditorScreen = 29;
  static constexpr int kKeyboardScreen = 174;

  // Fills the keyboard's editor record for the setting and its view; `okCommand` (may be null)
  // becomes the record's OK command, run after the keyboard wrote the confirmed text in place of
  // the way back. False when the keyboard cannot edit it.
  using KeyboardPreparer = std::function<bool(const Settings::SettingObjectPtr& setting,
                                              const Settings::SettingViewPtr& view, const CGUICommandPtr& okCommand,
                                              const std::shared_ptr<void>& extra)>;

  BindingCommand() = default;
  BindingCommand(int screenId, std::string settingId) : settingId_(std::move(settingId)), screenId_(screenId) {}
  BindingCommand(std::string settingId, int viewKind) : viewKind_(viewKind), settingId_(std::move(settingId)) {}

  void SetSettingId(const std::string& id) { settingId_ = id; }
  void SetViewKind(int kind) { viewKind_ = kind; }
  void SetScreenId(int id) { screenId_ = id; }
  // Runs after the editor was accepted (on the keyboard it is the OK command, so it also takes
  // the user on); returns this command, so that setters can be chained.
  BindingCommand& SetFollowUpCommand(const CGUICommandPtr& command) {
    followUp_ = command;
    return *this;
  }
  // Handed to the editor, which calls it with each choice's button and name as it builds them.
  void SetCallback(const ISettingEditorScreen::ButtonCallback& callback) { callback_ = callback; }
  void SetKeyboardExtra(const std::shared_ptr<void>& extra) { keyboardExtra_ = extra; }
  // The check of the typed text that the keyboard's editor applies (the keyboard's extra).
  BindingCommand& SetValidation(const std::shared_ptr<KP4Keyboard::CKP4ITextValidation>& validation) {
    keyboardExtra_ = std::shared_ptr<void>(validation);
    return *this;
  }
  const std::string& GetSettingId() const { return settingId_; }
  const ISettingEditorScreen::ButtonCallback& GetCallback() const { return callback_; }
  int GetViewKind() const { return viewKind_; }
  int GetScreenId() const { return screenId_; }

  // Fills the screen id (and the view kind) when they are not set; 0 stays for the keyboard.
  void ResolveEditorScreen();
  void Do() override;

  // The keyboard's part (installed by the keyboard; without it the keyboard is not opened).
  static void SetKeyboardPreparer(KeyboardPreparer preparer);

 private:
  void OpenEditorScreen();
  void OpenKeyboard();

  int viewKind_ = 0;
  std::string settingId_;
  int screenId_ = 0;
  CGUICommandPtr followUp_;
  std::shared_ptr<void> keyboardExtra_;
  ISettingEditorScreen::ButtonCallback callback_;
};
