#pragma once
// The power board while no real board is connected: every device is powered at the start and
// switches as asked, the output switch is remembered, the clock and the readings are not there.
// A power-line hook lets the owner (tests: the board simulator) follow the switching.

#include <array>
#include <atomic>
#include <functional>
#include <mutex>

#include "DeviceManager/IPowerBoardModel.h"

class DummyPowerBoardModel : public IPowerBoardModel {
 public:
  using PowerLineHook = std::function<void(int device, bool on, int mode)>;
  static constexpr int kDevices = 3;

  bool Connect(const std::wstring&) override { return false; }
  void Disconnect() override {}
  bool IsConnected() override { return false; }
  bool Ping() override { return false; }
  bool GetEvents(bool&, bool&) override { return false; }
  bool GetLedStates(std::array<std::uint8_t, 18>&) override { return false; }
  bool GetAnalogReadings(std::array<int, 16>&) override { return false; }
  std::wstring GetVersionText() override { return {}; }
  // False for a device that does not exist.
  bool SetPowerState(int device, bool on, int mode) override;
  bool GetPowerState(int device) override;
  bool SetOutputSwitch(int channel, int state) override;
  int GetOutputSwitch(int channel);
  bool SetClock(const SYSTEMTIME&) override { return false; }
  bool GetClock(SYSTEMTIME&) override { return false; }
  int GetDeviceType() override { return 0; }

  void SetPowerLineHook(PowerLineHook hook);

 private:
  std::mutex lock_;
  std::array<bool, kDevices> powered_{{true, true, true}};
  std::array<int, 8> switches_{};
  PowerLineHook hook_;
};
