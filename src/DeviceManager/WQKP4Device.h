#pragma once
// The device object: the display brightness, the usage counters, and the hardware model whose
// refresh and back-LED read do nothing on this device. The brightness goes to the first backlight
// under /sys/class/backlight when there is one (a folder the tests move), else it is only kept.

#include <atomic>
#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "DeviceManager/UsageCounters.h"

class WQKP4IUpgradable;

class WQKP4Device {
 public:
  static constexpr const char* kBacklightFolder = "/sys/class/backlight";

  explicit WQKP4Device(SystemState* state = nullptr, UsageCounters::Clock nowSeconds = {},
                       std::string backlightFolder = kBacklightFolder);

  // Percent, clamped to 0-100. False when a backlight exists and refused the value.
  bool SetBrightness(int percent);
  int GetBrightness() const { return brightness_.load(); }
  // The backlight as an on flag and a level: switched off, the display keeps the level it had,
  // so switching it on again brings it back there. Off with no level known reads level 0.
  void GetBacklight(bool& on, int& level) const;
  bool SetBacklight(bool on, int level);
  // The backlight written to, empty when there is none.
  std::string GetBacklightPath() const;

  UsageCounters& GetUsageCounters() { return counters_; }
  UsageCounter GetUsage(int index) { return counters_.GetUsage(index); }
  bool ResetUsage(int index) { return counters_.ResetUsage(index); }

  // The hardware model reports 0. The back LEDs have no driver here: they answer the last four
  // values set (green 1, red 1, green 2, red 2) and, before any, leave the caller's values.
  int RefreshHardwareModel() { return 0; }
  // The LED and display hooks of the platform model: this device has nothing behind them.
  int LedHook() { return 0; }
  int DisplayHook() { return 0; }
  int GetBackLeds(bool& green1, bool& red1, bool& green2, bool& red2) {
    std::lock_guard<std::mutex> guard(ledLock_);
    if (backLedsSet_) {
      green1 = backLeds_[0], red1 = backLeds_[1], green2 = backLeds_[2], red2 = backLeds_[3];
    }
    return 0;
  }
  void SetBackLeds(bool green1, bool red1, bool green2, bool red2) {
    std::lock_guard<std::mutex> guard(ledLock_);
    backLeds_ = {green1, red1, green2, red2};
    backLedsSet_ = true;
  }

 private:
  std::string backlightFolder_;
  std::atomic<int> brightness_{100};
  std::atomic<int> levelWhileOff_{0};
  std::mutex ledLock_;
  std::array<bool, 4> backLeds_{};
  bool backLedsSet_ = false;
  UsageCounters counters_;
};

// The board model of the system board: it has no temperature sensor.
class WinCeBoardModel {
 public:
  // The update area's application of this system board, owned by the caller; null until the program
  // has installed how it is made (the device knows nothing of the update).
  std::shared_ptr<WQKP4IUpgradable> CreateApplication();
  static void InstallApplicationFactory(std::function<std::shared_ptr<WQKP4IUpgradable>()> factory);
  bool GetTemperature(double& degrees) {
    (void)degrees;
    return false;
  }
  // The controller board's system id (UTF-8); this board reports none.
  std::string GetSystemId() const { return std::string(); }
};
