#pragma once
// Where the network services' objects are handed to the device manager. They are built above the
// device manager (they route through its router and read its system state), so their owner
// installs them here once made and clears the slots before they go.

#include <atomic>

class WQNetworkAdapterManager;
class WQNetworkServers;

struct NetworkServiceSlots {
  std::atomic<WQNetworkAdapterManager*> adapters{nullptr};
  std::atomic<WQNetworkServers*> servers{nullptr};
};
