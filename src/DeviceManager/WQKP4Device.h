#pragma once
// The device object: the display brightness, the usage counters, and the hardware model whose
// refresh and back-LED read do nothing on this device. The brightness goes to the first backlight
// under /sys/class/backlight when there is one (a folder the tests move), else it is only kept.

#include <atomic>
#include <string>

#include "DeviceManager/UsageCounters.h"

class WQKP4Device {
 public:
  static constexpr const char* kBacklightFolder = "/sys/class/backlight";

  explicit WQKP4Device(SystemState* state = nullptr, UsageCounters::Clock nowSeconds = {},
                       std::string backlightFolder = kBacklightFolder);

  // Percent, clamped to 0-100. False when a backlight exists and refused the value.
  bool SetBrightness(int percent);
  int GetBrightness() const { return brightness_.load(); }
  // The backlight written to, empty when there is none.
  std::string GetBacklightPath() const;

  UsageCounters& GetUsageCounters() { return counters_; }
  UsageCounter GetUsage(int index) { return counters_.GetUsage(index); }
  bool ResetUsage(int index) { return counters_.ResetUsage(index); }

  // The hardware model: both report 0 and leave the LED values as the caller put them.
  int RefreshHardwareModel() { return 0; }
  int GetBackLeds(bool& green1, bool& red1, bool& green2, bool& red2) {
    (void)green1, (void)red1, (void)green2, (void)red2;
    return 0;
  }

 private:
  std::string backlightFolder_;
  std::atomic<int> brightness_{100};
  UsageCounters counters_;
};

// The board model of the system board: it has no temperature sensor.
class WinCeBoardModel {
 public:
  bool GetTemperature(double& degrees) {
    (void)degrees;
    return false;
  }
};
