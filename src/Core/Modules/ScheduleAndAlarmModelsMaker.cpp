#include "Core/Modules/ScheduleAndAlarmModelsMaker.h"

#include <utility>

namespace {
// A function-local object: the installing module's static constructors may run before this
// file's.
ScheduleAndAlarmModelsMaker& Installed() {
  static ScheduleAndAlarmModelsMaker maker;
  return maker;
}
}  // namespace

void SetScheduleAndAlarmModelsMaker(ScheduleAndAlarmModelsMaker maker) { Installed() = std::move(maker); }

std::shared_ptr<void> MakeScheduleAndAlarmModels() {
  const ScheduleAndAlarmModelsMaker& maker = Installed();
  return maker ? maker() : nullptr;
}
