#pragma once
// The Bluetooth device the device manager owns: it owns the stack and one BTModel, parses the
// address texts kept in the settings, routes the private stream to and from the receiver's
// corrections port, and supervises the link (the stack's health on every fifteenth check, the
// external radio's link after four failures in a row and its restoration after six successes).
// What it does to the rest of the program (power, stack restart, the external radio) comes in as
// hooks, so it can be driven without the program.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Devices/Bluetooth/BTModel.h"

namespace Util {
class IDataStream;
}

struct BluetoothHost {
  // The receiver's corrections-port stream; null when there is no receiver.
  std::function<Util::IDataStream*()> correctionsStream;
  std::function<bool(Util::IDataStream*, Util::IDataStream*)> addRoute;
  std::function<bool(Util::IDataStream*, Util::IDataStream*)> removeRoute;
  std::function<void()> switchPowerOff;
  // Powers the module, restarts the stack and binds the virtual port again.
  std::function<void()> restartBluetooth;
  // Closes the external radio's port and deregisters the virtual port.
  std::function<void()> closeExternalRadioLink;
  std::function<void()> restoreExternalRadio;
  // Whether a new connection carries the receiver's data at once: the boards are reached
  // directly and the virtual port is not the external radio's line. Empty: it does not.
  std::function<bool()> routesOnConnect;
  // The address setting's text; empty: ReadDeviceBTAddressSetting.
  std::function<std::string()> readAddressSetting;
  std::function<std::uint32_t()> tickMs;
  Util::ISleeper* sleeper = nullptr;
  // The registry that keeps the device's name (HKEY_LOCAL_MACHINE "Ident\" "Name"); none: the
  // name reads empty.
  std::shared_ptr<const Registry::Store> registry;
};

class WQBluetooth {
 public:
  static constexpr int kNoneMode = 1;
  static constexpr int kStackCheckPeriod = 15;
  static constexpr int kLinkFailuresBeforeAction = 3;
  static constexpr int kLinkSuccessesBeforeRestore = 5;
  static constexpr int kPowerCycleMs = 1000;

  // Makes the model on the port and registers the serial service (its result is not needed:
  // the other operations work without it).
  WQBluetooth(BasicPort* port, std::shared_ptr<Bluetooth::IBluetoothStack> stack, BluetoothHost host = {});
  virtual ~WQBluetooth();
  WQBluetooth(const WQBluetooth&) = delete;
  WQBluetooth& operator=(const WQBluetooth&) = delete;

  BTModel& GetModel() { return *model_; }
  Bluetooth::IBluetoothStack& GetStack() { return *stack_; }

  bool FindRemoteDevices() { return model_->FindRemoteDevices(); }
  int GetDeviceCount() { return model_->GetDeviceCount(); }
  bool GetDeviceName(int index, wchar_t* buffer, int capacity) { return model_->GetDeviceName(index, buffer, capacity); }
  unsigned GetDeviceClass(int index) { return model_->GetDeviceClass(index); }
  void SetSelectedDevice(int index) { model_->SetSelectedDevice(index); }
  int GetSelectedDevice() const { return model_->GetSelectedDevice(); }
  void DeregisterVirtualPort() { model_->DeregisterVirtualPort(); }
  bool IsVirtualPortRegistered() { return model_->IsVirtualPortRegistered(); }
  bool ControlStack(unsigned code) { return model_->ControlStack(code); }
  bool ReadLocalVersion(Bluetooth::LocalVersion& version) { return model_->ReadLocalVersion(version); }
  std::wstring GetLocalDeviceName() { return model_->GetLocalDeviceName(); }
  std::wstring GetLocalAddressText() { return model_->GetLocalAddressText(); }
  std::wstring GetManufacturerText() { return model_->GetManufacturerText(); }
  std::wstring GetHardwareStatusText() { return model_->GetHardwareStatusText(); }
  // The versions page's firmware and hardware texts. The stack reports only the HCI and LMP
  // numbers of the adapter (ReadLocalVersion), no version text of the module: both stay empty.
  std::wstring GetFWVersionText() const { return std::wstring(); }
  std::wstring GetHWVersionText() const { return std::wstring(); }

  bool IsHardwareRunning();
  // False when a port is registered already, or the text is empty, malformed or two zeros. The
  // link is secured only for the device the last connection made secure.
  bool RegisterVirtualPort(const std::string& addressText);
  // 256 for an empty text or no device; else the model's RSSI reading.
  int ReadLinkQuality(const std::string& addressText);
  void SetReceiveMode(int mode);
  void SetTransmitMode(int mode);
  void ReapplyRoutes();
  int GetReceiveMode() const;
  int GetTransmitMode() const;
  void CheckStackHealth(int linkQuality);
  bool SuperviseRadioLink(int linkQuality);
  // The connecting order of the Bluetooth screen without its power step: pairs first when asked
  // to (nothing is bound when pairing fails), binds the virtual port to the device, opens it and
  // lays the routes of the stored modes when the host says the connection carries the
  // receiver's data, and marks the connection's start.
  bool ConnectToDevice(Bluetooth::BtAddress address, const std::wstring& pin, bool secure);

  // Counters for the status screens and tests.
  int GetLinkFailureCount() const;
  int GetLinkSuccessCount() const;
  bool IsRadioRestored() const;

 private:
  void ApplyRoute(int mode, bool toReceiver);

  std::shared_ptr<Bluetooth::IBluetoothStack> stack_;
  BluetoothHost host_;
  std::unique_ptr<BTModel> model_;

  mutable std::mutex lock_;
  int linkFailures_ = 0;
  int stackChecks_ = 0;
  int linkSuccesses_ = 0;
  bool radioRestored_ = false;
  // The device of the last connection that was made secure (paired); 0 for none.
  Bluetooth::BtAddress securedAddress_ = 0;
  int receiveMode_ = kNoneMode;
  int transmitMode_ = kNoneMode;
};

// The Bluetooth settings as narrow texts.
std::string ReadDeviceBTAddressSetting();
std::string ReadDeviceNameSetting();
std::string ReadBluetoothPinSetting();
void WriteDeviceBTAddressSetting(const std::string& text);
void WriteDeviceNameSetting(const std::string& text);
void WriteBluetoothPinSetting(const std::string& text);
bool IsSecureConnectionSetting();
