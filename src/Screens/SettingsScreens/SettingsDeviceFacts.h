#pragma once
// What the settings screens ask of the device: the extended mode, the correction radio's type,
// the device kind, the usage counters, the receiver's NVRAM and the survey. The program's device
// manager and survey engine answer by default; tests install their own. GUI thread.

#include <array>
#include <cstdint>
#include <functional>

class UsageCounters;

namespace SettingsScreens {

struct DeviceFacts {
  std::function<bool()> isExtendedMode;
  // 1 internal UHF, 2 FQ915, 3 L-band, 4 external radio.
  std::function<int()> uhfModemType;
  // Devices of kind 3 have a serial port of their own.
  std::function<bool()> hasSerialPort;
  // Alive seconds of the counters total, since reset, GNSS, Comm, WinCE.
  std::function<std::array<std::int64_t, 5>()> usageSeconds;
  // Restarts every counter but the total.
  std::function<void()> resetUsage;
  std::function<bool()> cleanNvram;
  std::function<void()> stopAndEndSurvey;
};

// The program's reset of the usage counters: every one but the total starts again. Their settings
// follow with the controller's next periodic update of the counters.
void RestartCountersSinceReset(UsageCounters& counters);

// Empty members fall back to the program's devices.
void SetDeviceFacts(DeviceFacts facts);
const DeviceFacts& GetDeviceFacts();

}  // namespace SettingsScreens
