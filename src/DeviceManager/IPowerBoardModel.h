#pragma once
// A power-board model: the board behind the power board's port, or the dummy that stands in
// while no board answers.

#include <array>
#include <cstdint>
#include <string>

#include "Utils/Time/SystemTime.h"

class IPowerBoardModel {
 public:
  virtual ~IPowerBoardModel() = default;
  virtual bool Connect(const std::wstring& address) = 0;
  virtual void Disconnect() = 0;
  virtual bool IsConnected() = 0;
  // Board command 10 with parameter 3; true when the two answer bytes came.
  virtual bool Ping() = 0;
  virtual bool GetEvents(bool& powerButton, bool& lowPower) = 0;
  virtual bool GetLedStates(std::array<std::uint8_t, 18>& leds) = 0;
  // 6 and 7 are the battery A and B temperatures in tenths of a degree.
  virtual bool GetAnalogReadings(std::array<int, 16>& readings) = 0;
  // Empty when the board does not answer.
  virtual std::wstring GetVersionText() = 0;
  // The board's firmware version as its major and minor bytes; false when it does not answer.
  virtual bool GetFirmwareVersion(std::uint8_t&, std::uint8_t&) { return false; }
  // The board's own and the main board's hardware version texts; empty when it does not answer.
  virtual std::wstring GetHardwareVersionText() { return {}; }
  virtual std::wstring GetMainBoardHardwareVersionText() { return {}; }
  // Devices: 0 the system board, 1 the GNSS board, 2 the communication board.
  virtual bool SetPowerState(int device, bool on, int mode) = 0;
  virtual bool GetPowerState(int device) = 0;
  virtual bool SetOutputSwitch(int channel, int state) = 0;
  virtual bool SetClock(const SYSTEMTIME& utc) = 0;
  virtual bool GetClock(SYSTEMTIME& utc) = 0;
  virtual int GetDeviceType() = 0;
  // The outputs that switch the UHF modem: prepared first; line 0 level 0 powers it, 1 cuts it.
  // A board without them answers false.
  virtual bool InitUhfPowerControl() { return false; }
  virtual bool SetUhfPowerLine(int, int) { return false; }
  // The two front lamps, 0 (off) to 255 each; a board without them answers false.
  virtual bool SetFrontLedBrightness(int, int) { return false; }
  // One measured voltage by kind (1 to 4; 3 the internal battery, 4 the external input) as a
  // count of hundredths of a volt; false when the board does not answer.
  virtual bool GetVoltage(int, int&) { return false; }
};
