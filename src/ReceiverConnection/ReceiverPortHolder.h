#pragma once
// The port a receiver connection is being given, with its parsed address, under one lock. The
// receiver connection thread stores the port while connecting and clears it when that fails.

#include <mutex>
#include <string>

#include "ReceiverConnection/PortChannel.h"

namespace WQRM {

class ReceiverPortHolder {
 public:
  // Parses the address; only when it parses the port is stored (the previous one is kept otherwise).
  bool SetPort(PortHandle port, const std::wstring& addressText);
  void Clear();
  // Closes the held port (it stays held).
  void Close();
  // Never empty: without a port, a connection that was never opened.
  PortHandle Get() const;
  Communication::PortAddress GetAddress() const;

 private:
  mutable std::mutex lock_;
  PortHandle port_;
  Communication::PortAddress address_;
};

}  // namespace WQRM
