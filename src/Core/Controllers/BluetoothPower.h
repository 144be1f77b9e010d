#pragma once
// Tearing down and rebuilding the Bluetooth link in its careful order: close what uses the
// virtual serial port, unregister it, stop the system's Bluetooth stack ("BTD0:"), cycle the
// module's power (through the power board on device kind 3, the communication board otherwise),
// start the stack again and register the virtual port for the stored device address.

#include <functional>
#include <string>

namespace Core {

// The devices these steps drive; the device manager (and, on Linux, the Bluetooth layer under
// Platform/) implements it. Nothing here calls the host's Bluetooth.
class IBluetoothControl {
 public:
  virtual ~IBluetoothControl() = default;
  virtual int GetUhfModemType() = 0;
  virtual void DisconnectReceiver() = 0;
  virtual void CloseUhfModemPort() = 0;
  virtual void ReopenUhfModemPort() = 0;
  virtual void CloseBluetoothModelPort() = 0;
  virtual void DeregisterVirtualPort() = 0;
  virtual void RegisterVirtualPort(const std::string& storedAddress) = 0;
  // "BTD0:" with IOCTL_SERVICE_STOP / IOCTL_SERVICE_START and "card"; true on success.
  virtual bool StopStack() = 0;
  virtual bool StartStack() = 0;
  // True when the hardware status reads and is 3 (running).
  virtual bool IsHardwareRunning() = 0;
  // Power-board output channel 1, or communication-board power line 3.
  virtual void SetPowerBoardChannel(int channel, int state) = 0;
  virtual void SetCommBoardPowerLine(int line, int state) = 0;
};

void SetBluetoothControl(IBluetoothControl* control);
// Waits between the steps (100 ms); tests step it. Empty restores the real wait.
void SetBluetoothWait(std::function<void(int milliseconds)> wait);

}  // namespace Core

void CloseVirtualSerialPort();
void DropBluetoothVirtualPort();
void ReopenUhfModemPort();
void BluetoothPowerOff();
void BluetoothPowerOnAndReconnect();
void PrepareBluetoothDiscovery(bool force);
