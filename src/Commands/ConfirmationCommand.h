#pragma once
// A command that asks Yes/No first. On "Yes" the focus goes back to the control whose press
// started the command, the action (when set) runs, then every listed command, then the current
// screen is refreshed; on "No" only the focus goes back. A condition may rewrite the question or
// cancel the question altogether.
//
// The pressed control is remembered by its kit object id and looked up when the answer comes,
// so a screen rebuilt while the box was open leaves nothing dangling. The two answer commands
// hold a reference to this command while the box shows them; create it on the heap and share
// it through the kit's pointer like every command.

#include <functional>
#include <vector>

#include "Commands/BasicCommand.h"
#include "GuiKit/Core/KitTypes.h"
#include "GuiKit/Core/eC_String.h"

namespace Commands {

class ConfirmationCommand : public BasicCommand {
 public:
  using Action = std::function<void()>;
  using Condition = std::function<bool(eC_String& question)>;

  ConfirmationCommand() = default;
  explicit ConfirmationCommand(const eC_String& question) : question_(question) {}

  void SetCommand(const CGUICommandPtr& command) { commands_.push_back(command); }
  void SetAction(Action action) { action_ = std::move(action); }
  void SetCondition(Condition condition) { condition_ = std::move(condition); }
  const eC_String& GetQuestion() const { return question_; }

  // Asks: the condition, the pressed control remembered, the two-button box shown.
  void ExecuteAndRefresh() override;
  // The action when one is set.
  void Execute() override;

  void OnConfirmed();
  void OnRejected();

 private:
  void RestoreFocus();

  std::vector<CGUICommandPtr> commands_;
  eC_String question_;
  ObjectHandle_t pressedId_ = 0;
  Action action_;
  Condition condition_;
};

}  // namespace Commands
