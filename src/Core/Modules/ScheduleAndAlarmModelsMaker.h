#pragma once
// The maker of the alarm and schedule models' module, which the application registry makes at
// start-up. The models' code sits above the registry: their module installs the maker while its
// static objects are built, as screen modules register their screens, and the registry's default
// factories call it. Without one nothing is made.

#include <functional>
#include <memory>

using ScheduleAndAlarmModelsMaker = std::function<std::shared_ptr<void>()>;

void SetScheduleAndAlarmModelsMaker(ScheduleAndAlarmModelsMaker maker);

// The installed maker's module; null without a maker.
std::shared_ptr<void> MakeScheduleAndAlarmModels();
