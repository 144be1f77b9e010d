#pragma once
// The kit's command queue. Any thread may post; the GUI loop runs the queued commands in
// posting order on its own thread, each followed by its follow-ups. Posting wakes the loop at
// once through the wake-up function the loop installs.

#include <deque>
#include <functional>
#include <mutex>

#include "GuiKit/Commands/CGUICommand.h"

class CGUICommandHandler {
 public:
  // The answer of GetTimeToNextCommand while nothing is pending; callers compare with it.
  static constexpr int NO_COMMAND_PENDING = 1000;

  static CGUICommandHandler& Instance();

  // Queues the command (keeping a reference) and wakes the loop; null is ignored.
  void AddCommand(const CGUICommandPtr& command);
  // NO_COMMAND_PENDING while no command is queued or running, 0 otherwise. A command counts as
  // pending until it and its follow-ups have run.
  int GetTimeToNextCommand() const;
  bool HasPendingCommands() const { return GetTimeToNextCommand() != NO_COMMAND_PENDING; }
  // GUI thread: runs the commands that were queued when the call began (later ones wait for the
  // next call). An exception from a command or a follow-up is logged to the kit trace; a
  // command that threw runs no follow-ups.
  void Execute();
  // Drops every queued command unrun (shutdown, tests).
  void RemoveAllCommands();
  void SetWakeUp(std::function<void()> wakeUp);

 private:
  CGUICommandHandler() = default;
  void Wake();

  mutable std::mutex mutex_;
  std::deque<CGUICommandPtr> queue_;
  int running_ = 0;
  std::function<void()> wakeUp_;
};
