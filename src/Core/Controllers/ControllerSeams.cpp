#include "Core/Controllers/ControllerSeams.h"

#include <atomic>
#include <mutex>
#include <string>

#include "Core/Settings/SettingAccessors.h"

namespace Core {

namespace {
std::atomic<IDeviceStatus*> deviceStatus{nullptr};
std::atomic<IGuiRequests*> guiRequests{nullptr};
std::mutex schedulerLock;
DelayedTaskScheduler scheduler;
std::atomic<bool> turnOffRequested{false};
std::atomic<bool> restartRequested{false};
}  // namespace

bool IsMainControllerTaskOn(const char* task) {
  return Settings::GetValueBoolById(std::string("Stng/Temporary/MainController/") + task);
}

void SetDeviceStatus(IDeviceStatus* status) { deviceStatus.store(status); }
IDeviceStatus* GetDeviceStatus() { return deviceStatus.load(); }
void SetGuiRequests(IGuiRequests* requests) { guiRequests.store(requests); }
IGuiRequests* GetGuiRequests() { return guiRequests.load(); }

void SetDelayedTaskScheduler(DelayedTaskScheduler newScheduler) {
  std::lock_guard<std::mutex> guard(schedulerLock);
  scheduler = std::move(newScheduler);
}

void ScheduleDelayed(int delayMs, std::function<void()> task) {
  DelayedTaskScheduler current;
  {
    std::lock_guard<std::mutex> guard(schedulerLock);
    current = scheduler;
  }
  // Without a scheduler the task runs at once rather than being lost.
  if (current)
    current(delayMs, std::move(task));
  else
    task();
}

void RequestTurnOff() { turnOffRequested.store(true); }
void RequestRestart() { restartRequested.store(true); }
bool IsTurnOffRequested() { return turnOffRequested.load(); }
bool IsRestartRequested() { return restartRequested.load(); }
void ClearExitRequests() {
  turnOffRequested.store(false);
  restartRequested.store(false);
}

}  // namespace Core
