/*
 * Places a factory in the device manager's slots and withdraws it when the host goes. The factory
 * builds the service manager from what the host holds; the host keeps ownership and hands out a
 * plain pointer.
 */
#include "NetworkServices/Manager/NetworkServiceManagerHost.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "NetworkServices/Services/WQNetworkAdapterManager.h"

NetworkServiceManagerHost::NetworkServiceManagerHost(WQKP4DeviceManager& devices, SettingViewCache& settings,
                                                     WQNetworkAdapterManager* adapters,
                                                     std::shared_ptr<Util::IWaitClock> clock, int correctionsPort)
    : devices_(devices),
      settings_(settings),
      adapters_(adapters),
      clock_(std::move(clock)),
      board_(devices.GetReceiver(), correctionsPort) {
  NetworkServiceSlots& slots = devices_.GetNetworkServiceSlots();
  std::lock_guard<std::mutex> guard(slots.makeLock);
  // The lambda keeps this host's address, so it must be taken out of the slot before the host is
  // gone; the destructor does so under the same lock.
  slots.makeServiceManager = [this] { return Make(); };
}

NetworkServiceManagerHost::~NetworkServiceManagerHost() {
  NetworkServiceSlots& slots = devices_.GetNetworkServiceSlots();
  {
    std::lock_guard<std::mutex> guard(slots.makeLock);
    slots.makeServiceManager = nullptr;
    slots.serviceManager.store(nullptr);
  }
  // Detached before the manager is stopped and freed, so the slot does not keep a pointer to a
  // dead object.
  slots.serviceRegisterable.SetTarget(nullptr);
  // Null when the factory was never called.
  if (manager_) manager_->StopService();
  manager_.reset();
}

WQNetworkServiceManager* NetworkServiceManagerHost::Make() {
  WQNetworkServiceManager::Dependencies dependencies;
  dependencies.router = &devices_.GetDataStreamRouter();
  dependencies.board = &board_;
  dependencies.settings = std::make_shared<NetworkServices::SettingViewSettingsStore>(settings_);
  if (adapters_) {
    WQNetworkAdapterManager* adapters = adapters_;
    // Keeps only the pointer, so the adapter manager must outlive the service manager.
    dependencies.hasIpAddress = [adapters] { return adapters->HasIpAddress(); };
  }
  dependencies.clock = clock_;
  manager_ = std::make_unique<WQNetworkServiceManager>(std::move(dependencies));
  devices_.GetNetworkServiceSlots().serviceRegisterable.SetTarget(manager_.get());
  return manager_.get();
}
