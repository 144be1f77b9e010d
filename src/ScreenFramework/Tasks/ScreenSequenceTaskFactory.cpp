/*
 * Finds the creator for a screen id, keeps just the latest task for re-entry, and moves an index
 * through the sequence as new tasks are made.
 */
#include "ScreenFramework/Tasks/ScreenSequenceTaskFactory.h"

#include "ScreenFramework/Tasks/ScreenshotTasks.h"

int ScreenSequenceTaskFactory::NextSequenceId() {
  return nextIndex_ < sequence.size() ? sequence[nextIndex_++] : 0;
}

std::shared_ptr<BaseScreenTask> ScreenSequenceTaskFactory::GetTask(int screenId) {
  if (currentTask_ && currentTask_->screenId == screenId) return currentTask_;
  auto found = creators_.find(screenId);
  if (found == creators_.end()) found = creators_.find(0);
  std::shared_ptr<BaseScreenTask> task;
  if (found != creators_.end() && found->second) task.reset(found->second());
  if (task) {
    task->screenId = screenId;
    // Taken only once a task exists, so a screen without a creator uses up no id. With {5, 6} the
    // first two tasks get 5 and 6, the third gets 0 and with it the final screen.
    const int next = NextSequenceId();
    if (auto* sequenceTask = dynamic_cast<Tasks::SequenceTask*>(task.get())) {
      sequenceTask->nextScreenId = next != 0 ? next : finalScreenId;
      sequenceTask->isLast = next == 0;
    }
  }
  currentTask_ = task;
  return task;
}
