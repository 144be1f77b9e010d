#include "Core/Controllers/ControllerSeams.h"

#include <atomic>
#include <string>

#include "Core/Settings/SettingAccessors.h"

namespace Core {

namespace {
std::atomic<IDeviceStatus*> deviceStatus{nullptr};
std::atomic<IGuiRequests*> guiRequests{nullptr};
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

void RequestTurnOff() { turnOffRequested.store(true); }
void RequestRestart() { restartRequested.store(true); }
bool IsTurnOffRequested() { return turnOffRequested.load(); }
bool IsRestartRequested() { return restartRequested.load(); }
void ClearExitRequests() {
  turnOffRequested.store(false);
  restartRequested.store(false);
}

}  // namespace Core
