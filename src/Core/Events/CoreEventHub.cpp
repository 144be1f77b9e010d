/*
 * Cuts the recorded connections of one subscriber on request, and those of all subscribers when
 * the hub is destroyed.
 */
#include "Core/Events/CoreEventHub.h"

CoreEventHub::~CoreEventHub() {
  std::lock_guard<std::mutex> guard(connectionsLock_);
  for (auto& entry : connections_)
    for (auto& connection : entry.second) connection.disconnect();
}

void CoreEventHub::DisconnectAll(const void* subscriber) {
  std::vector<boost::signals2::connection> cut;
  {
    std::lock_guard<std::mutex> guard(connectionsLock_);
    auto it = connections_.find(subscriber);
    if (it == connections_.end()) return;
    // Moved out under the lock but disconnected after its release, so a call back into the hub
    // would not block on this mutex.
    cut.swap(it->second);
    connections_.erase(it);
  }
  for (auto& connection : cut) connection.disconnect();
}

std::size_t CoreEventHub::SubscriberCount() const {
  std::lock_guard<std::mutex> guard(connectionsLock_);
  return connections_.size();
}
