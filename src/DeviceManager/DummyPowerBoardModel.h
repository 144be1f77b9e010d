#pragma once
// The power board while no real board is connected: every device is powered at the start and
// switches as asked, the output switch is remembered, the clock and the readings are not there.
// A power-line hook lets the owner (tests: the board simulator) follow the switching. Its external
// supply is a value of its own (a machine without a board runs from the mains); tests set it.

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "DeviceManager/IPowerBoardModel.h"

class DummyPowerBoardModel : public IPowerBoardModel {
 public:
  using PowerLineHook = std::function<void(int device, bool on, int mode)>;
  static constexpr int kDevices = 3;
  // The external supply in hundredths of a volt that a device without a board stands on.
  static constexpr int kMainsSupply = 1200;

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

  // The UHF outputs are always there; each line keeps its last level (-1 before the first).
  bool InitUhfPowerControl() override { return true; }
  bool SetUhfPowerLine(int line, int level) override;
  int GetUhfPowerLine(int line);
  // Every level line 0 was set to, in order.
  std::vector<int> GetUhfLine0Levels();
  // The front lamps are remembered: every (red, green) pair set, in order.
  bool SetFrontLedBrightness(int red, int green) override;
  std::vector<std::pair<int, int>> GetFrontLedLevels();
  void SetExternalSupply(int centivolts) { externalSupply_.store(centivolts); }
  int GetExternalSupply() const { return externalSupply_.load(); }
  // Kind 4 answers the external supply unless a series is set; the other kinds answer only a
  // series. Each reading takes the next count of the kind's series, the last one stays; an
  // empty series removes it.
  bool GetVoltage(int kind, int& centivolts) override;
  void SetVoltageSeries(int kind, std::vector<int> centivolts);

 private:
  std::mutex lock_;
  std::array<bool, kDevices> powered_{{true, true, true}};
  std::array<int, 8> switches_{};
  std::array<int, 4> uhfLines_{{-1, -1, -1, -1}};
  std::vector<int> uhfLine0Levels_;
  std::vector<std::pair<int, int>> frontLeds_;
  PowerLineHook hook_;
  std::atomic<int> externalSupply_{kMainsSupply};
  std::map<int, std::deque<int>> voltageSeries_;
};
