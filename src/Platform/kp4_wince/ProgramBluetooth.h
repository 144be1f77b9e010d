#pragma once
// The program's Bluetooth: the device manager's Bluetooth device over BlueZ on the system bus
// (YQ_BLUEZ_BUS_ADDRESS names another bus; "none" turns Bluetooth off), and the status
// controller's once-a-second Bluetooth step over it. Without a bus, a BlueZ daemon or an adapter
// there is no device: the step answers "no link" and does nothing else. While this object lives
// the Bluetooth power and virtual-port steps act on the device manager's devices.

#include <functional>
#include <memory>
#include <string>

#include "DeviceManager/Wiring/DeviceManagerBluetoothControl.h"

class WQKP4DeviceManager;
class WQBluetooth;

namespace AppStartup {

// DeviceManagerHost::bluetooth of the program; empty with YQ_BLUEZ_BUS_ADDRESS=none.
std::function<std::shared_ptr<WQBluetooth>(WQKP4DeviceManager&)> ProgramBluetoothFactory();

class ProgramBluetooth {
 public:
  explicit ProgramBluetooth(WQKP4DeviceManager& devices);
  ~ProgramBluetooth();
  ProgramBluetooth(const ProgramBluetooth&) = delete;
  ProgramBluetooth& operator=(const ProgramBluetooth&) = delete;

  // The link quality of the stored device (256: no device or no link).
  int ReadLinkQuality(const std::wstring& address);
  // The system state's Bluetooth link quality.
  void StoreLinkQuality(int linkQuality);
  void CheckStack(int linkQuality);
  // With the external radio as UHF modem: the link's supervision (the status step has opened
  // the radio's data stream while the port is bound).
  void SuperviseExternalRadio(int linkQuality);
  bool IsVirtualPortRegistered();

 private:
  WQKP4DeviceManager& devices_;
  DeviceManagerBluetoothControl control_;
};

}  // namespace AppStartup
