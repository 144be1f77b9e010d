#pragma once
// A kit command: reference counted, run by Do. It carries follow-up commands (each with a
// run-once flag) that the command handler runs after it has run this command from its queue;
// run-once entries are removed after they ran, the others run every time. Calling Do directly
// runs no follow-ups.

#include <mutex>
#include <utility>
#include <vector>

#include "GuiKit/Core/CGUIStreamableObject.h"
#include "GuiKit/Core/SmartPtr.h"

class CGUICommand;
using CGUICommandPtr = SmartPtr::SharedPtr<CGUICommand>;

class CGUICommand : public CGUIStreamableObject, public SmartPtr::RefCounted {
 public:
  struct FollowUp {
    CGUICommandPtr command;
    bool runOnce;
  };

  explicit CGUICommand(int reserved = 0) : reserved_(reserved) {}
  ~CGUICommand() override = default;

  virtual void Do() = 0;

  // Appends a follow-up; a null command is ignored.
  void AddFollowUp(const CGUICommandPtr& command, bool runOnce = false);
  void RemoveFollowUp(const CGUICommandPtr& command);
  void RemoveAllFollowUps();
  std::vector<FollowUp> GetFollowUps() const;
  int GetReserved() const { return reserved_; }

 private:
  friend class CGUICommandHandler;
  // Runs the follow-ups present now in list order and removes the run-once entries among them.
  // Entries added meanwhile wait for the next run.
  void RunFollowUps();

  int reserved_;
  mutable std::mutex mutex_;
  std::vector<FollowUp> followUps_;
};
