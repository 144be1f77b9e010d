#include "GuiKit/Commands/CGUICommand.h"

#include <algorithm>
#include <exception>

#include "GuiKit/Core/CGUITrace.h"

void CGUICommand::AddFollowUp(const CGUICommandPtr& command, bool runOnce) {
  if (!command) return;
  std::lock_guard<std::mutex> lock(mutex_);
  followUps_.push_back({command, runOnce});
}

void CGUICommand::RemoveFollowUp(const CGUICommandPtr& command) {
  std::lock_guard<std::mutex> lock(mutex_);
  followUps_.erase(std::remove_if(followUps_.begin(), followUps_.end(),
                                  [&](const FollowUp& f) { return f.command == command; }),
                   followUps_.end());
}

void CGUICommand::RemoveAllFollowUps() {
  std::vector<FollowUp> dropped;
  std::lock_guard<std::mutex> lock(mutex_);
  dropped.swap(followUps_);
}

std::vector<CGUICommand::FollowUp> CGUICommand::GetFollowUps() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return followUps_;
}

void CGUICommand::RunFollowUps() {
  std::vector<FollowUp> toRun = GetFollowUps();
  for (const FollowUp& followUp : toRun) {
    try {
      followUp.command->Do();
    } catch (const std::exception& e) {
      CGUITrace::Instance().Log(
          eC_String("CGUICommandHandler: Caught an exception in a follow-up command: ") +
          eC_String(e.what(), eC_String::Utf8) + "\n");
    } catch (...) {
      CGUITrace::Instance().Log("CGUICommandHandler: Caught an exception in a follow-up command.\n");
    }
  }
  // Remove exactly the run-once entries that ran; the list may have changed meanwhile.
  std::lock_guard<std::mutex> lock(mutex_);
  for (const FollowUp& ran : toRun) {
    if (!ran.runOnce) continue;
    auto it = std::find_if(followUps_.begin(), followUps_.end(),
                           [&](const FollowUp& f) { return f.runOnce && f.command == ran.command; });
    if (it != followUps_.end()) followUps_.erase(it);
  }
}
