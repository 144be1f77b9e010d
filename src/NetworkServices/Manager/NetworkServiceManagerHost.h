#pragma once
// Hands the network service manager to the device manager: `GetNetworkServiceManager` creates it
// on its first request (over the receiver's corrections port, the router, the settings and the
// adapter manager's address), and the receiver's GGA reaches it from then on. The start-up makes
// the host after the device manager's Init and drops it before the device manager closes.
//
//   NetworkServiceManagerHost services(*dm, settingsCache, &network.GetAdapters());
//   // status controller, Wi-Fi task, every 1000 ms: dm->GetNetworkServiceManager()->Update();

#include <memory>
#include <mutex>

#include "NetworkServices/Manager/ReceiverCorrectionsBoard.h"
#include "NetworkServices/Manager/WQNetworkServiceManager.h"

class SettingViewCache;
class WQKP4DeviceManager;
class WQNetworkAdapterManager;

class NetworkServiceManagerHost {
 public:
  // Without an adapter manager the manager takes the network as present. The settings cache is
  // read on the update's thread only.
  NetworkServiceManagerHost(WQKP4DeviceManager& devices, SettingViewCache& settings,
                            WQNetworkAdapterManager* adapters, std::shared_ptr<Util::IWaitClock> clock = nullptr,
                            int correctionsPort = NetworkServices::ReceiverCorrectionsBoard::kCorrectionsPort);
  // Clears the device manager's slot and stops the service.
  ~NetworkServiceManagerHost();
  NetworkServiceManagerHost(const NetworkServiceManagerHost&) = delete;
  NetworkServiceManagerHost& operator=(const NetworkServiceManagerHost&) = delete;

 private:
  WQNetworkServiceManager* Make();

  WQKP4DeviceManager& devices_;
  SettingViewCache& settings_;
  WQNetworkAdapterManager* adapters_;
  std::shared_ptr<Util::IWaitClock> clock_;
  NetworkServices::ReceiverCorrectionsBoard board_;
  std::unique_ptr<WQNetworkServiceManager> manager_;
};
