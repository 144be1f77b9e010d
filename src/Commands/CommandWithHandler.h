#pragma once
// The general kit command that runs a stored function: one-off commands of screens, the
// answers of a question box, the refresh a button hangs behind its command.

#include <functional>
#include <utility>

#include "GuiKit/Commands/CGUICommand.h"

namespace Commands {

class CommandWithHandler : public CGUICommand {
 public:
  using Handler = std::function<void()>;

  CommandWithHandler() = default;
  explicit CommandWithHandler(Handler handler) : handler_(std::move(handler)) {}

  void SetHandler(Handler handler) { handler_ = std::move(handler); }
  // Runs the handler; an empty one does nothing.
  void Do() override;

 private:
  Handler handler_;
};

}  // namespace Commands
