#pragma once
// Work a screen switch carries to the screen it opens: the arguments hold a task manager whose
// factory gives the task of a screen id; the screen runs it in each phase of being shown.

#include <memory>

class CKP4BaseScreen;

class BaseScreenTask {
 public:
  virtual ~BaseScreenTask() = default;
  virtual void Run(CKP4BaseScreen* screen, int phase) = 0;

  int screenId = 0;
};

class BaseScreenTaskFactory {
 public:
  virtual ~BaseScreenTaskFactory() = default;
  // Null when the screen has no task.
  virtual std::shared_ptr<BaseScreenTask> GetTask(int screenId) = 0;
};

class BaseScreenTaskManager {
 public:
  virtual ~BaseScreenTaskManager() = default;
  // The factory's task for the screen's id, when there is one, runs with the screen and phase.
  // Defined with the base screen (ScreenFramework/Manager), which alone knows the screen's id.
  void OnScreenShown(CKP4BaseScreen* screen, int phase);

  std::shared_ptr<BaseScreenTaskFactory> factory;
};
