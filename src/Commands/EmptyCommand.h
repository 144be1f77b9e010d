#pragma once
// A command that does nothing when it runs; as every command it then refreshes the current
// screen. Keys a screen keeps to itself and the "None" of a schedule run it.

#include "Commands/BasicCommand.h"

namespace Commands {

class EmptyCommand : public BasicCommand {
 public:
  explicit EmptyCommand(bool canExecute) : canExecute_(canExecute) {}
  bool CanExecute() override { return canExecute_; }
  void Execute() override {}

 private:
  bool canExecute_;
};

}  // namespace Commands
