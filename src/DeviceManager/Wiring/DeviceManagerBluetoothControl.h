#pragma once
// The Bluetooth power and virtual-port steps (Core/Controllers/BluetoothPower.h) carried out on
// the device manager's devices: the module's power through the power board's output channel or
// the communication board's module line, the stack and the virtual port through the Bluetooth
// device, the external radio (modem type 4) through its UHF modem, the receiver's disconnect.
// A device that does not exist makes its step do nothing.

#include <string>

#include "Core/Controllers/BluetoothPower.h"

class WQKP4DeviceManager;

class DeviceManagerBluetoothControl : public Core::IBluetoothControl {
 public:
  explicit DeviceManagerBluetoothControl(WQKP4DeviceManager& devices) : devices_(devices) {}

  int GetUhfModemType() override;
  void DisconnectReceiver() override;
  void CloseUhfModemPort() override;
  void ReopenUhfModemPort() override;
  void CloseBluetoothModelPort() override;
  void DeregisterVirtualPort() override;
  void RegisterVirtualPort(const std::string& storedAddress) override;
  bool StopStack() override;
  bool StartStack() override;
  bool IsHardwareRunning() override;
  void SetPowerBoardChannel(int channel, int state) override;
  void SetCommBoardPowerLine(int line, int state) override;

 private:
  WQKP4DeviceManager& devices_;
};

// Binds the virtual port to the stored device address unless it is bound already; once bound,
// with the built-in board controlled and a UHF modem other than the external radio, opens the
// Bluetooth port and marks the connection's start. True when the port is bound.
bool ConnectVirtualSerialPort(WQKP4DeviceManager& devices);
