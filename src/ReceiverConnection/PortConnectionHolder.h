#pragma once
// The receiver model's connector: for every connect a new port connection and a new connect
// worker, and the ready port kept for the caller that takes it over. Stop always joins the
// worker's thread before the worker is freed.

#include <memory>
#include <mutex>
#include <string>

#include "ReceiverConnection/ReceiverConnection.h"

namespace WQRM {

class PortConnectionHolder {
 public:
  PortConnectionHolder() = default;
  ~PortConnectionHolder() { Stop(); }
  PortConnectionHolder(const PortConnectionHolder&) = delete;
  PortConnectionHolder& operator=(const PortConnectionHolder&) = delete;

  // The short connect in the caller (open, login, rate); on failure the connector stops.
  bool ConnectNow(const std::wstring& address);
  // The whole connect sequence, on the worker's thread when asynchronous (true at once).
  bool Connect(const std::wstring& address, bool asynchronous);
  // 0 idle or failed, 1 connecting, 2 port ready.
  int GetState() const;
  // Stops and frees the worker (its thread joined), drops the port.
  void Stop();
  // The ready port (empty when none), then Stop.
  PortHandle TakePort();

  // The whole connect sequence in the caller; on failure the connector stops.
  bool Connect(const std::wstring& address) { return Connect(address, false); }
  // The names the other half of the program uses.
  bool ConnectAsync(const std::wstring& address, bool asynchronous) { return Connect(address, asynchronous); }
  void Close() { Stop(); }

 private:
  void Prepare();

  mutable std::mutex lock_;
  PortHandle port_;
  // Shared with a connect running in a caller, so a Stop from another thread never frees it under
  // that call.
  std::shared_ptr<ReceiverConnection> worker_;
};

// The name the receiver port set uses.
using PortConnector = PortConnectionHolder;

}  // namespace WQRM
