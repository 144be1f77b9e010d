#include "Commands/ScreenTasks.h"

#include "Commands/ScreenServices.h"

void BaseScreenTaskManager::OnScreenShown(CKP4BaseScreen* screen, int screenId, int phase) {
  if (!factory) return;
  if (const std::shared_ptr<BaseScreenTask> task = factory->GetTask(screenId)) task->Run(screen, phase);
}

void ScreenArgs::SetTaskFactory(std::shared_ptr<BaseScreenTaskFactory> factory) {
  if (!taskManager) taskManager = std::make_shared<BaseScreenTaskManager>();
  taskManager->factory = std::move(factory);
}
