#pragma once
// Commands of the settings screens, which edit inside the settings model's transaction: write a
// chosen value and go back, apply the collected changes (when the screen's model accepts them),
// drop them, or close the transaction either way.

#include <memory>
#include <string>

#include "Commands/BasicCommand.h"
#include "Commands/CommandWithHandler.h"
#include "GuiKit/Commands/CGUICommand.h"
#include "Settings/Interfaces/ISettingObject.h"

namespace Commands {

// Closes the settings transaction: true stores every change since it began and tells the
// observers, false restores the values from before. Nothing without a settings model.
void CloseSettingsTransaction(bool apply);

// Writes the value text (when there is a setting) and goes back to the screen that opened the
// list of values.
class BindValueCommand : public CGUICommand {
 public:
  BindValueCommand(std::wstring valueText, Settings::SettingObjectPtr setting)
      : valueText_(std::move(valueText)), setting_(std::move(setting)) {}
  // The back switch is this command's follow-up (it runs after Do when the kit's queue runs the
  // command); a later run replaces it, so the screen is never left twice.
  void Do() override;

 private:
  std::wstring valueText_;
  Settings::SettingObjectPtr setting_;
  CGUICommandPtr backSwitch_;
};

// Opens the on-screen keyboard on a signed integer held in a text the caller shares; the
// keyboard writes the edited number back into that text, and its OK and Cancel go back.
class EditValueByKeyboardCommand : public BasicCommand {
 public:
  explicit EditValueByKeyboardCommand(std::shared_ptr<std::wstring> value) : value_(std::move(value)) {}
  void Execute() override;

 private:
  std::shared_ptr<std::wstring> value_;
};

// "Apply": the current screen's model must accept; then the transaction is stored and the
// follow-up (normally back) runs at once. A refusal shows the model's text and keeps the
// screen and the transaction.
class ApplySettingsCommand : public BasicCommand {
 public:
  explicit ApplySettingsCommand(CGUICommandPtr followUp) : followUp_(std::move(followUp)) {}
  bool CanExecute() override;
  // No refresh: the follow-up leaves the screen.
  void ExecuteAndRefresh() override { Execute(); }
  void Execute() override;

 private:
  CGUICommandPtr followUp_;
};

// "Cancel": the transaction's changes are dropped, then the follow-up (when set) is posted.
class CancelSettingsCommand : public CommandWithHandler {
 public:
  explicit CancelSettingsCommand(CGUICommandPtr followUp = CGUICommandPtr()) : followUp_(std::move(followUp)) {}
  void Do() override;

 private:
  CGUICommandPtr followUp_;
};

class CloseSettingTransCommand : public CGUICommand {
 public:
  explicit CloseSettingTransCommand(bool apply) : apply_(apply) {}
  void Do() override { CloseSettingsTransaction(apply_); }

 private:
  bool apply_;
};

}  // namespace Commands
