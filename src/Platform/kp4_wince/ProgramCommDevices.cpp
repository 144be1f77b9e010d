#include "Platform/kp4_wince/ProgramCommDevices.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "NetworkServices/Manager/WQNetworkServiceManager.h"

namespace AppStartup {

void ProgramCommDevices::Detach() {
  std::lock_guard<std::mutex> guard(lock_);
  devices_ = nullptr;
}

void ProgramCommDevices::UpdateWifiAndNetworkServices() {
  std::lock_guard<std::mutex> guard(lock_);
  if (!devices_) return;
  if (WQNetworkServiceManager* services = devices_->GetNetworkServiceManager()) services->Update();
}

}  // namespace AppStartup
