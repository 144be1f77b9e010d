#pragma once
// The devices the status bar reads, over a real state record, the dummy power board and a display
// device without a backlight; counts what the bar asks of the map. Shared by the tests and the
// benchmark.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "DeviceManager/SystemState.h"
#include "DeviceManager/WQKP4Device.h"
#include "DeviceManager/WQPowerBoard.h"
#include "Screens/StatusScreens/StatusBarDevices.h"

class TestStatusDevices : public IStatusBarDevices {
 public:
  SystemState* GetSystemState() override { return &state; }
  WQRM::WQReceiver* GetReceiver() override { return receiver; }
  WQPowerBoard* GetPowerBoard() override { return &board; }
  WQKP4Device* GetDevice() override { return &device; }
  IAudioPlayback* GetAudio() override { return nullptr; }
  WQCamera* GetCamera() override { return camera; }
  WQGsmModem* GetGsmModem() override { return nullptr; }
  WQGprsModem* GetGprsModem() override { return nullptr; }
  std::shared_ptr<WQUhfModem> GetUhfModem() override {
    if (uhfFails) throw std::runtime_error("modem gone");
    if (uhfFailsOddly) throw 1;
    return nullptr;
  }
  int GetUhfModemType() override { return 1; }
  int GetControllingMode() override { return 0; }
  int GetInternetConnectionType() override { return 0; }
  bool IsBluetoothPortRegistered() override { return false; }
  bool HasWifiNetworks() override { return wifiNetworks; }
  std::string GetReceiverModemStatus() override { return {}; }
  std::wstring ReadCurrentMapText() override {
    ++mapReads;
    return mapText;
  }
  int GetSurveyLayerIndex() override { return 0; }

  SystemState state;
  WQPowerBoard board;
  WQKP4Device device{&state, [] { return std::int64_t{0}; }, "/nonexistent-backlight"};
  WQRM::WQReceiver* receiver = nullptr;
  bool wifiNetworks = false;
  bool uhfFails = false;
  bool uhfFailsOddly = false;  // throws what is no std::exception
  WQCamera* camera = nullptr;
  std::wstring mapText = L"MAP";
  int mapReads = 0;
};
