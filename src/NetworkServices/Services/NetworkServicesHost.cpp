/*
 * Creates the adapter manager and the servers, publishes them in the device manager's slots and
 * withdraws them when it goes.
 */
#include "NetworkServices/Services/NetworkServicesHost.h"

#include "DeviceManager/SettingViewCache.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Utils/Registry/RegistryAccess.h"

// The servers keep a raw pointer to the adapters, so the adapters are made first and, as the
// earlier member, destroyed last. The settings are captured by reference and must outlive the
// servers.
NetworkServicesHost::NetworkServicesHost(WQKP4DeviceManager& manager, Util::IDataStream* boardPort,
                                         SettingViewCache& settings)
    : manager_(manager),
      // The adapters' TCP/IP values live in the program's registry until an apply rebinds them.
      adapters_(std::make_unique<WQNetworkAdapterManager>(
          &manager.GetSystemState(), nullptr, nullptr, std::make_shared<Registry::Store>(Util::ProgramRegistryStore()))),
      servers_(std::make_unique<WQNetworkServers>(adapters_.get(), &manager.GetDataStreamRouter(), boardPort,
                                                  [&settings] { return NetworkServices::ReadTcpServerSettings(settings); })) {
  manager_.GetNetworkServiceSlots().adapters.store(adapters_.get());
  manager_.GetNetworkServiceSlots().servers.store(servers_.get());
}

NetworkServicesHost::~NetworkServicesHost() {
  // The slots are emptied before Close, so that a later read of them finds null and not servers
  // that are shutting down.
  manager_.GetNetworkServiceSlots().servers.store(nullptr);
  manager_.GetNetworkServiceSlots().adapters.store(nullptr);
  servers_->Close();
}
