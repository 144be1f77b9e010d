#include "DeviceManager/DeviceManagerControllerServices.h"

#include "DeviceManager/HardwareValueRefresh.h"
#include "DeviceManager/WQKP4DeviceManager.h"

DeviceManagerControllerServices& DeviceManagerControllerServices::Instance() {
  // Never destroyed: a module that chained to it may still call it at the end of the run.
  static auto* services = new DeviceManagerControllerServices();
  return *services;
}

void DeviceManagerControllerServices::Attach(WQKP4DeviceManager& devices) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    devices_ = &devices;
  }
  if (!Core::GetMainControllerServices()) Core::SetMainControllerServices(this);
}

void DeviceManagerControllerServices::Detach() {
  if (Core::GetMainControllerServices() == this) Core::SetMainControllerServices(nullptr);
  std::lock_guard<std::mutex> guard(lock_);
  devices_ = nullptr;
}

void DeviceManagerControllerServices::RefreshHardwareParameters() {
  std::lock_guard<std::mutex> guard(lock_);
  if (devices_) HardwareValues::RunPeriodicRefresh(devices_->GetSystemState());
}

void DeviceManagerControllerServices::RefreshSoftwareParameters() {
  std::lock_guard<std::mutex> guard(lock_);
  if (!devices_) return;
  SystemState& state = devices_->GetSystemState();
  if (state.counterMonitoring.load()) state.RequestSoftwareRefresh();
  state.RefreshSoftwareParameters();
}

void DeviceManagerControllerServices::SetModuleRequests(ModuleRequests requests) {
  std::lock_guard<std::mutex> guard(requestsLock_);
  requests_ = std::move(requests);
}

namespace {
// The request is copied out and run without the lock: a module may take its time to accept it,
// and a new set of requests must not wait for that.
void RunRequest(std::mutex& lock, const std::function<void()>& slot) {
  std::function<void()> request;
  {
    std::lock_guard<std::mutex> guard(lock);
    request = slot;
  }
  if (request) request();
}
}  // namespace

void DeviceManagerControllerServices::RefreshHelpDeskCounters() {
  RunRequest(requestsLock_, requests_.refreshHelpDeskCounters);
}

void DeviceManagerControllerServices::CheckForNewSoftware() { RunRequest(requestsLock_, requests_.checkForNewSoftware); }

void DeviceManagerControllerServices::CheckInternetConnection() {
  RunRequest(requestsLock_, requests_.checkInternetConnection);
}
