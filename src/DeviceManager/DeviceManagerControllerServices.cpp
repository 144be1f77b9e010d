#include "DeviceManager/DeviceManagerControllerServices.h"

#include <cmath>

#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"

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

void DeviceManagerControllerServices::SetClockText(const std::wstring& text) {
  std::lock_guard<std::mutex> guard(lock_);
  if (devices_) devices_->GetSystemState().SetClockText(text);
}

void DeviceManagerControllerServices::MarkUsage(const std::string& counter, bool alive) {
  std::lock_guard<std::mutex> guard(lock_);
  WQKP4Device* device = devices_ ? devices_->GetDevice() : nullptr;
  if (!device) return;
  for (int index = 0; index < UsageCounters::kCount; ++index) {
    if (counter != UsageCounters::kNames[index]) continue;
    if (alive)
      device->GetUsageCounters().MarkAlive(index);
    else
      device->GetUsageCounters().MarkFailed(index);
    return;
  }
}

void DeviceManagerControllerServices::StoreUsageCounters() {
  std::lock_guard<std::mutex> guard(lock_);
  WQKP4Device* device = devices_ ? devices_->GetDevice() : nullptr;
  if (device) device->GetUsageCounters().Store();
}

double DeviceManagerControllerServices::ReadCommBoardAdc() {
  std::lock_guard<std::mutex> guard(lock_);
  WQComBoard* board = devices_ ? devices_->GetComBoard() : nullptr;
  if (!board) return 0;
  // A board that gave no answer reads 0 (the usage counters count it failed); one that answered
  // with no number did answer, and its NaN is no 0.
  const double reading = board->GetBTWFADC();
  return BaseComBoardModel::IsNoAnswer(reading) ? 0 : reading;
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
