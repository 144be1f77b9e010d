#pragma once
// Hands out the tasks of a chain of screens: each new task gets the next screen id of the
// sequence as the screen to go on to (after the last one, the final screen, and the task is the
// last one). A screen entered again keeps its task and the task's progress. Creators are kept
// per screen id; id 0 holds the creator for every other screen. GUI thread only.

#include <map>
#include <memory>
#include <vector>

#include "Commands/ScreenTasks.h"

class ScreenSequenceTaskFactory : public BaseScreenTaskFactory {
 public:
  using Creator = BaseScreenTask* (*)();

  std::shared_ptr<BaseScreenTask> GetTask(int screenId) override;
  void RegisterCreator(int screenId, Creator creator) { creators_[screenId] = creator; }
  // The next id of the sequence, 0 at its end.
  int NextSequenceId();

  std::vector<int> sequence;
  int finalScreenId = 0;

 private:
  std::shared_ptr<BaseScreenTask> currentTask_;
  unsigned nextIndex_ = 0;
  std::map<int, Creator> creators_;
};
