#pragma once
// The GNSS board's parameters read over its command port "sharedmem:GTA1" in the board's command
// language ("%tag%print,<path>" answered "RE<len>%tag%<value>"), for the device-kind query
// before the receiver model exists.

#include <string>

#include "Core/Controllers/DeviceKind.h"
#include "Utils/Ports/PortConnection.h"

namespace Core {

class SharedMemoryBoardParameters : public IBoardParameterSource {
 public:
  explicit SharedMemoryBoardParameters(std::wstring address = L"sharedmem:GTA1") : address_(std::move(address)) {}
  bool Open() override;
  // Empty on an error reply or when no whole reply came within the time-out.
  std::string GetParameter(const std::string& name, int timeoutMs) override;

 private:
  std::wstring address_;
  Communication::PortConnection connection_;
  int nextTag_ = 0;
};

// Installs the program's probes of the device kind: the GNSS board's model over "sharedmem:GTA1",
// with the 200 ms waits between attempts on the calling thread. The power board on
// "Serial:COM2:115200" is not asked (no MCU power board here).
void InstallSharedMemoryDeviceKindProbes();

}  // namespace Core
