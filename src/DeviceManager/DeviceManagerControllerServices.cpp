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
