#include "OnTime/IScheduleActions.h"

#include <atomic>

namespace {
// Constant-initialised, so an installation during the start-up's static set-up is never lost.
std::atomic<IScheduleActions*> installed{nullptr};
}  // namespace

void SetScheduleActions(IScheduleActions* actions) { installed.store(actions); }
IScheduleActions* GetScheduleActions() { return installed.load(); }
