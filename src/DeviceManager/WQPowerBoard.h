#pragma once
// The power board of the device manager. It talks to the real board model while that model's
// port is open, else to the dummy model. The real model comes with the power-board work; until
// then the dummy answers and IsConnected is false. It is also the power controller's view of the
// board (Core::IPowerBoardPort).

#include <array>
#include <memory>
#include <mutex>

#include "Core/Controllers/PowerBoardPort.h"
#include "DeviceManager/DummyPowerBoardModel.h"

class WQPowerBoard : public Core::IPowerBoardPort {
 public:
  WQPowerBoard();
  ~WQPowerBoard() override;

  // The board model of a real board; null removes it.
  void SetRealModel(std::unique_ptr<IPowerBoardModel> model);
  IPowerBoardModel* GetModel();
  DummyPowerBoardModel& GetDummyModel() { return dummy_; }

  bool IsConnected() override;
  bool Connect(const std::string& address) override;
  void Disconnect() override;
  bool Ping() override;
  std::string GetVersionText() override;
  bool GetEvents(bool& powerButton, bool& lowPower) override;
  bool GetLedStates(std::array<std::uint8_t, 18>& leds) override;

  // Degrees and volts as the board gives them; false when it does not answer.
  bool GetAnalogReadings(std::array<double, 16>& readings);
  bool SetPowerState(int device, bool on, int mode);
  bool GetPowerState(int device);
  bool SetOutputSwitch(int channel, int state);
  bool SetClock(const SYSTEMTIME& utc);
  bool GetClock(SYSTEMTIME& utc);
  // The cut-off voltage below which the board switches off (volts; NaN until one is set).
  void SetCutOffVoltage(double volts);
  double GetCutOffVoltage();
  void Close();

 private:
  std::recursive_mutex lock_;
  DummyPowerBoardModel dummy_;
  std::unique_ptr<IPowerBoardModel> real_;
  double cutOffVoltage_;
};
