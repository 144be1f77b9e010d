#pragma once
// Commands that run a stored callable. DelegatedCommand is a full command (guard, refresh,
// report); ObsoleteDelegatedCommand is a plain kit command without either, kept for the callers
// that post it as such.

#include <functional>
#include <utility>

#include "Commands/BasicCommand.h"

namespace Commands {

class DelegatedCommand : public BasicCommand {
 public:
  using Delegate = std::function<void()>;
  explicit DelegatedCommand(Delegate delegate) : delegate_(std::move(delegate)) {}
  void Execute() override;

 private:
  Delegate delegate_;
};

class ObsoleteDelegatedCommand : public CGUICommand {
 public:
  using Delegate = std::function<void()>;
  explicit ObsoleteDelegatedCommand(Delegate delegate) : delegate_(std::move(delegate)) {}
  void Do() override;

 private:
  Delegate delegate_;
};

}  // namespace Commands
