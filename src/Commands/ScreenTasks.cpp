/*
 * Keeps an existing task manager, so whoever shares it sees the new factory too.
 */
#include "Commands/ScreenTasks.h"

#include "Commands/ScreenServices.h"

void ScreenArgs::SetTaskFactory(std::shared_ptr<BaseScreenTaskFactory> factory) {
  if (!taskManager) taskManager = std::make_shared<BaseScreenTaskManager>();
  taskManager->factory = std::move(factory);
}
