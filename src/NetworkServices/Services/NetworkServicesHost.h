#pragma once
// Owns the network adapter manager and the network servers and hands them to the device manager
// (its getters answer them from Install until the host goes). The start-up makes it after the
// device manager's Init and drops it before the device manager closes.

#include <memory>

#include "NetworkServices/Services/WQNetworkAdapterManager.h"
#include "NetworkServices/Services/WQNetworkServers.h"

class SettingViewCache;
class WQKP4DeviceManager;

class NetworkServicesHost {
 public:
  // `boardPort` is the stream of the board port the TCP server feeds (not owned); the settings
  // cache is read on the upkeep's thread only.
  NetworkServicesHost(WQKP4DeviceManager& manager, Util::IDataStream* boardPort, SettingViewCache& settings);
  ~NetworkServicesHost();
  NetworkServicesHost(const NetworkServicesHost&) = delete;
  NetworkServicesHost& operator=(const NetworkServicesHost&) = delete;

  WQNetworkAdapterManager& GetAdapters() { return *adapters_; }
  WQNetworkServers& GetServers() { return *servers_; }

 private:
  WQKP4DeviceManager& manager_;
  std::unique_ptr<WQNetworkAdapterManager> adapters_;
  std::unique_ptr<WQNetworkServers> servers_;
};
