#pragma once
// Where the network services' objects are handed to the device manager. They are built above the
// device manager (they route through its router and read its system state), so their owner
// installs them here once made and clears the slots before they go.

#include <atomic>
#include <functional>
#include <mutex>

#include "Devices/GnssReceiver/IReceiverModelRegisterable.h"

class WQNetworkAdapterManager;
class WQNetworkServers;
class WQNetworkServiceManager;

// What the receiver registers on behalf of the network service manager: the receiver's list of
// registerables is fixed when it is made, the manager comes later (on first use). It keeps the
// model it was given, so a manager installed while the receiver works is registered at once.
class NetworkServiceRegisterable : public IReceiverModelRegisterable {
 public:
  int Register(WQRM::ReceiverModelPtr model) override;
  void Unregister(WQRM::ReceiverModelPtr model) override;
  // Null detaches the present target (unregistered from the kept model first).
  void SetTarget(IReceiverModelRegisterable* target);

 private:
  std::mutex lock_;
  WQRM::ReceiverModelPtr model_;
  IReceiverModelRegisterable* target_ = nullptr;
};

struct NetworkServiceSlots {
  std::atomic<WQNetworkAdapterManager*> adapters{nullptr};
  std::atomic<WQNetworkServers*> servers{nullptr};
  std::atomic<WQNetworkServiceManager*> serviceManager{nullptr};
  // Made by the manager's host: creates the manager on the first request (under makeLock).
  std::mutex makeLock;
  std::function<WQNetworkServiceManager*()> makeServiceManager;
  NetworkServiceRegisterable serviceRegisterable;

  // The manager, created on first use when a maker is installed; null otherwise.
  WQNetworkServiceManager* GetServiceManager();
};
