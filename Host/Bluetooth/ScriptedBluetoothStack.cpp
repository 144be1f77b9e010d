/*
 * Answers each call from a BluetoothScript held in memory and logs most calls as text for the
 * caller to look at later. One mutex guards the script, the log and the single virtual port; every
 * public method takes it, while FindDevice, Record and ClosePortLocked expect it to be held
 * already. The mutex is not recursive, so code running under it must not call a public method.
 * Opening a port enters a device path in the port map under the port's name, and closing it or
 * destroying the stack sets that entry to an empty path.
 */
#include "Bluetooth/ScriptedBluetoothStack.h"

#include "Utils/Ports/PortMap.h"
#include "Utils/Text/TextConversion.h"

namespace Bluetooth {

ScriptedBluetoothStack::~ScriptedBluetoothStack() {
  std::lock_guard<std::mutex> guard(lock_);
  ClosePortLocked();
}

// The change runs under the lock: calls from other threads see the script before or after it,
// never halfway. It must not call back into the stack, or it deadlocks.
void ScriptedBluetoothStack::Edit(const std::function<void(BluetoothScript&)>& change) {
  std::lock_guard<std::mutex> guard(lock_);
  change(script_);
}

std::vector<std::string> ScriptedBluetoothStack::GetCalls() {
  std::lock_guard<std::mutex> guard(lock_);
  return calls_;
}

void ScriptedBluetoothStack::ClearCalls() {
  std::lock_guard<std::mutex> guard(lock_);
  calls_.clear();
}

std::vector<std::uint8_t> ScriptedBluetoothStack::GetLastPin() {
  std::lock_guard<std::mutex> guard(lock_);
  return pin_;
}

std::optional<SerialServiceSpec> ScriptedBluetoothStack::GetRegisteredService() {
  std::lock_guard<std::mutex> guard(lock_);
  return service_;
}

bool ScriptedBluetoothStack::IsPortOpen() {
  std::lock_guard<std::mutex> guard(lock_);
  return portHandle_ != 0;
}

// The pointer is borrowed: closing or reopening the port, or destroying the stack, ends the
// terminal. It is null even with the port open when the script's portTarget supplies the path.
Communication::PseudoTerminal* ScriptedBluetoothStack::GetPortTerminal() {
  std::lock_guard<std::mutex> guard(lock_);
  return terminal_.get();
}

// The result points into the script's device list, so use it only while the lock is held; an Edit
// may move the list. With duplicate addresses the first entry wins.
const ScriptedDevice* ScriptedBluetoothStack::FindDevice(BtAddress address) const {
  for (const ScriptedDevice& device : script_.devices)
    if (device.address == address) return &device;
  return nullptr;
}

std::optional<HardwareState> ScriptedBluetoothStack::GetHardwareState() {
  std::lock_guard<std::mutex> guard(lock_);
  Record("hardware-state");
  return script_.hardware;
}

bool ScriptedBluetoothStack::SetPowered(bool on) {
  std::lock_guard<std::mutex> guard(lock_);
  Record(on ? "power on" : "power off");
  if (!script_.hardware) return false;
  // The new state is written into the script itself, so the next GetHardwareState reports it,
  // whatever state was set before.
  script_.hardware = on ? HardwareState::Running : HardwareState::Shutdown;
  return true;
}

bool ScriptedBluetoothStack::Inquire(std::vector<InquiryResult>& results, const std::function<void()>& started) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    Record("inquire");
    if (script_.inquiryFails) return false;
  }
  // Called with the lock released, so the callback may use the stack, even Edit the devices that
  // are listed next.
  if (started) started();
  std::lock_guard<std::mutex> guard(lock_);
  results.clear();
  for (const ScriptedDevice& device : script_.devices) results.push_back({device.name, device.address});
  return true;
}

bool ScriptedBluetoothStack::Connect(BtAddress address) {
  std::lock_guard<std::mutex> guard(lock_);
  Record("connect " + FormatColonAddress(address));
  const ScriptedDevice* device = FindDevice(address);
  // No link state is kept: GetRemoteClass and ReadRssi answer the same with or without a Connect
  // before them.
  return device && device->connectable;
}

std::optional<std::uint32_t> ScriptedBluetoothStack::GetRemoteClass(BtAddress address) {
  std::lock_guard<std::mutex> guard(lock_);
  const ScriptedDevice* device = FindDevice(address);
  return device ? device->deviceClass : std::nullopt;
}

std::optional<std::int8_t> ScriptedBluetoothStack::ReadRssi(BtAddress address) {
  std::lock_guard<std::mutex> guard(lock_);
  const ScriptedDevice* device = FindDevice(address);
  return device && device->connectable ? device->rssi : std::nullopt;
}

void ScriptedBluetoothStack::Disconnect(BtAddress address) {
  std::lock_guard<std::mutex> guard(lock_);
  Record("disconnect " + FormatColonAddress(address));
}

bool ScriptedBluetoothStack::SetPin(BtAddress address, const std::vector<std::uint8_t>& pin) {
  std::lock_guard<std::mutex> guard(lock_);
  Record("pin " + FormatColonAddress(address) + " " + std::to_string(pin.size()) + " bytes");
  pin_ = pin;
  return true;
}

bool ScriptedBluetoothStack::Authenticate(BtAddress address) {
  std::lock_guard<std::mutex> guard(lock_);
  Record("authenticate " + FormatColonAddress(address));
  return !script_.authenticationFails;
}

bool ScriptedBluetoothStack::SetEncryption(BtAddress address, bool on) {
  std::lock_guard<std::mutex> guard(lock_);
  Record("encrypt " + FormatColonAddress(address) + (on ? " on" : " off"));
  return !script_.encryptionFails;
}

bool ScriptedBluetoothStack::RegisterSerialService(const SerialServiceSpec& service) {
  std::lock_guard<std::mutex> guard(lock_);
  Record("register-service");
  // A refused registration leaves a service registered earlier in place.
  if (script_.serviceFails) return false;
  service_ = service;
  return true;
}

void ScriptedBluetoothStack::UnregisterSerialService() {
  std::lock_guard<std::mutex> guard(lock_);
  Record("unregister-service");
  service_.reset();
}

std::optional<bool> ScriptedBluetoothStack::GetLastPortSecurity() {
  std::lock_guard<std::mutex> guard(lock_);
  return lastPortSecurity_;
}

int ScriptedBluetoothStack::OpenVirtualPort(BtAddress address, int channel, const std::string& portName, bool secure) {
  std::lock_guard<std::mutex> guard(lock_);
  // Noted before the checks below, so a failed attempt also shows what security it asked for.
  lastPortSecurity_ = secure;
  Record("open-port " + portName + " " + FormatColonAddress(address) + " " + std::to_string(channel));
  if (script_.portFails || !FindDevice(address)) return 0;
  // The old port goes only once the checks have passed, so a refusal there leaves it open; a
  // terminal that fails to open below does not. This must also precede the change of portName_,
  // which names the mapping to clear.
  ClosePortLocked();
  std::string path = script_.portTarget;
  if (path.empty()) {
    terminal_ = std::make_unique<Communication::PseudoTerminal>();
    if (!terminal_->IsOpen()) {
      terminal_.reset();
      return 0;
    }
    path = terminal_->GetDevicePath();
  }
  portName_ = portName;
  Communication::SetPortMapping(Util::Utf8ToWide(portName_), Util::Utf8ToWide(path));
  // Handles are not reused: after opening twice the port has handle 2, and a late
  // CloseVirtualPort(1) leaves it alone.
  portHandle_ = nextHandle_++;
  return portHandle_;
}

void ScriptedBluetoothStack::CloseVirtualPort(int handle) {
  std::lock_guard<std::mutex> guard(lock_);
  Record("close-port " + std::to_string(handle));
  if (handle == portHandle_) ClosePortLocked();
}

void ScriptedBluetoothStack::ClosePortLocked() {
  if (portHandle_ == 0) return;
  // The name loses its path before the terminal behind it is destroyed.
  Communication::SetPortMapping(Util::Utf8ToWide(portName_), L"");
  terminal_.reset();
  portHandle_ = 0;
}

bool ScriptedBluetoothStack::ReadLocalVersion(LocalVersion& version) {
  std::lock_guard<std::mutex> guard(lock_);
  // Failure leaves the caller's version untouched. The local reads are not logged.
  if (script_.localReadFails) return false;
  version = script_.version;
  return true;
}

std::optional<BtAddress> ScriptedBluetoothStack::ReadLocalAddress() {
  std::lock_guard<std::mutex> guard(lock_);
  if (script_.localReadFails) return std::nullopt;
  return script_.localAddress;
}

std::string ScriptedBluetoothStack::GetLocalName() {
  std::lock_guard<std::mutex> guard(lock_);
  return script_.localName;
}

}  // namespace Bluetooth
