#pragma once
// The alarm and schedule models as a module of the application registry: made at start-up (the
// schedule's first, then the alarms'), so the managers run from then on, and the main
// controller's once-a-second tasks reach them. The tasks' other services stay those installed
// before (none: they do nothing).

#include <memory>

class ModelStorage;

namespace OnTimeModule {

// Takes both models from the storage and connects them to the main controller's tasks until the
// handle goes.
std::shared_ptr<void> CreateScheduleAndAlarmModels(ModelStorage& storage);
// The same on the program's model storage; null without one.
std::shared_ptr<void> CreateProgramScheduleAndAlarmModels();

// What the main controller's tasks run: check the items due now and carry them out.
void FireDueScheduleEntries();
void FireDueAlarms();

}  // namespace OnTimeModule
