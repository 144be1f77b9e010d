#pragma once
// The power board of the device manager. It talks to the real board model while that model's
// port is open, else to the dummy model. The real model comes with the power-board work; until
// then the dummy answers and IsConnected is false. It is also the power controller's view of the
// board (Core::IPowerBoardPort).

#include <array>
#include <functional>
#include <memory>
#include <mutex>

#include "Core/Controllers/PowerBoardPort.h"
#include "DeviceManager/DummyPowerBoardModel.h"
#include "Utils/Versions/CVersion.h"

class WQKP4IUpgradable;

class WQPowerBoard : public Core::IPowerBoardPort {
 public:
  WQPowerBoard();
  ~WQPowerBoard() override;

  // The board model of a real board; null removes it.
  void SetRealModel(std::unique_ptr<IPowerBoardModel> model);
  IPowerBoardModel* GetModel();
  DummyPowerBoardModel& GetDummyModel() { return dummy_; }

  // The update area's application of this board, owned by the caller; null until the program
  // has installed how it is made (the device knows nothing of the update).
  std::shared_ptr<WQKP4IUpgradable> CreateApplication();
  static void InstallApplicationFactory(std::function<std::shared_ptr<WQKP4IUpgradable>()> factory);

  bool IsConnected() override;
  bool Connect(const std::string& address) override;
  void Disconnect() override;
  bool Ping() override;
  std::string GetVersionText() override;
  // The board model's firmware version text as four numbers; parts unset when the board gives none.
  Util::CVersion GetFWVersion();
  // The versions page's texts, read from the board model under the lock; empty when the board
  // does not answer. The firmware is "major.minor", or "minor.beta" for a major byte of 255.
  std::wstring GetFWVersionText();
  std::wstring GetHWVersionText();
  std::wstring GetMainBoardHWVersionText();
  static std::wstring FirmwareVersionText(std::uint8_t major, std::uint8_t minor);
  bool GetEvents(bool& powerButton, bool& lowPower) override;
  bool GetLedStates(std::array<std::uint8_t, 18>& leds) override;

  // Degrees and volts as the board gives them; false when it does not answer.
  bool GetAnalogReadings(std::array<double, 16>& readings);
  bool SetPowerState(int device, bool on, int mode);
  bool GetPowerState(int device);
  bool SetOutputSwitch(int channel, int state);
  // False when the board cannot switch the UHF modem.
  bool InitUhfPowerControl();
  bool SetUhfPowerLine(int line, int level);
  // The front lamps, 0 to 255 each.
  bool SetFrontLedBrightness(int red, int green);
  // The status LED as the self-test names it: the same lamps.
  bool SetLedBrightness(int red, int green) { return SetFrontLedBrightness(red, green); }
  bool SetClock(const SYSTEMTIME& utc);
  bool GetClock(SYSTEMTIME& utc);
  // The cut-off voltage below which the board switches off (volts; NaN until one is set).
  void SetCutOffVoltage(double volts);
  double GetCutOffVoltage();
  // Source 0, the external input: true when its voltage is above 8.00 V (a failed reading counts
  // as 0). Other sources are not measured: std::logic_error.
  bool HasPowerFrom(int source);
  // A measured voltage in volts by kind (1 to 4; 3 the internal battery, 4 the external input);
  // 0 for another kind or when the board does not answer.
  double GetVoltage(int kind);
  // Byte 4 of the board's 18-byte status record (the external-power flag), else the measured
  // external input.
  bool IsPowerSufficient(const std::array<std::uint8_t, 18>& status);
  // Whether a power line is on, as the status record tells it. The two kinds of board number
  // their lines differently: the power board's lines 0 to 2 (WinCE, GNSS and communication
  // boards) are status bytes 5 to 7 and every other line reads as on; the MCU board's line 5 (the
  // UHF supply) is byte 8 and line 6 (the WWAN 3.3 V rail) byte 9, every other line reads as off.
  enum class BoardKind { PowerBoard, McuBoard };
  static bool IsLineOn(BoardKind kind, int line, const std::array<std::uint8_t, 18>& status);
  void Close();

 private:
  std::recursive_mutex lock_;
  DummyPowerBoardModel dummy_;
  std::unique_ptr<IPowerBoardModel> real_;
  double cutOffVoltage_;
};
