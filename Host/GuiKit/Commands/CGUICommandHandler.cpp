#include "GuiKit/Commands/CGUICommandHandler.h"

#include <exception>

#include "GuiKit/Core/CGUITrace.h"

CGUICommandHandler& CGUICommandHandler::Instance() {
  static CGUICommandHandler handler;
  return handler;
}

void CGUICommandHandler::AddCommand(const CGUICommandPtr& command) {
  if (!command) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(command);
  }
  Wake();
}

int CGUICommandHandler::GetTimeToNextCommand() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.empty() && running_ == 0 ? NO_COMMAND_PENDING : 0;
}

void CGUICommandHandler::Execute() {
  std::size_t count;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    count = queue_.size();
  }
  for (; count > 0; --count) {
    CGUICommandPtr command;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (queue_.empty()) return;  // emptied by RemoveAllCommands from a command
      command = queue_.front();
      queue_.pop_front();
      ++running_;
    }
    bool ran = false;
    try {
      command->Do();
      ran = true;
    } catch (const std::exception& e) {
      CGUITrace::Instance().Log(eC_String("CGUICommandHandler: Caught an exception in a command: ") +
                                eC_String(e.what(), eC_String::Utf8) + "\n");
    } catch (...) {
      CGUITrace::Instance().Log("CGUICommandHandler: Caught an exception in a command.\n");
    }
    if (ran) command->RunFollowUps();
    std::lock_guard<std::mutex> lock(mutex_);
    --running_;
  }
}

void CGUICommandHandler::RemoveAllCommands() {
  std::deque<CGUICommandPtr> dropped;
  std::lock_guard<std::mutex> lock(mutex_);
  dropped.swap(queue_);
}

void CGUICommandHandler::SetWakeUp(std::function<void()> wakeUp) {
  std::lock_guard<std::mutex> lock(mutex_);
  wakeUp_ = std::move(wakeUp);
}

void CGUICommandHandler::Wake() {
  std::function<void()> wakeUp;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    wakeUp = wakeUp_;
  }
  if (wakeUp) wakeUp();
}
