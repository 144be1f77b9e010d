#include "Core/Controllers/BluetoothPower.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "Core/Controllers/DeviceKind.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "Core/Settings/SettingAccessors.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace Core {
namespace {
std::atomic<IBluetoothControl*> installedControl{nullptr};
std::mutex waitLock;
std::function<void(int)> stepWait;
}  // namespace

void SetBluetoothControl(IBluetoothControl* control) { installedControl.store(control); }

void SetBluetoothWait(std::function<void(int)> wait) {
  std::lock_guard<std::mutex> guard(waitLock);
  stepWait = std::move(wait);
}

namespace {

void Wait(int milliseconds) {
  std::function<void(int)> wait;
  {
    std::lock_guard<std::mutex> guard(waitLock);
    wait = stepWait;
  }
  if (wait)
    wait(milliseconds);
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

constexpr int kBluetoothUhfModem = 4;
constexpr int kReceiverLog = 5;
const char* const kAddressId = "Stng/Connection/Bluetooth/DeviceBTAddress";

void DisconnectReceiverInRemoteMode(IBluetoothControl& control) {
  if (GetControllingMode() != kExternalReceiverMode) return;
  Util::Log("disconnect opened virtual port first", true, kReceiverLog);
  control.DisconnectReceiver();
}

void SetModulePower(IBluetoothControl& control, int state) {
  if (IsRodellYQ())
    control.SetPowerBoardChannel(1, state);
  else
    control.SetCommBoardPowerLine(3, state);
}

void RegisterForStoredAddress(IBluetoothControl& control) {
  control.RegisterVirtualPort(Util::WideToUtf8(Settings::GetValueTextById(kAddressId)));
}

}  // namespace
}  // namespace Core

void CloseVirtualSerialPort() {
  Core::IBluetoothControl* control = Core::installedControl.load();
  if (!control) return;
  Core::DisconnectReceiverInRemoteMode(*control);
  const bool bluetoothUhf = control->GetUhfModemType() == Core::kBluetoothUhfModem;
  if (bluetoothUhf) control->CloseUhfModemPort();
  if (Core::GetControllingMode() == Core::kInternalBoardMode && !bluetoothUhf) control->CloseBluetoothModelPort();
  control->DeregisterVirtualPort();
  Settings::SetValueTextById(Core::kAddressId, L"", Settings::kDeferChange);
}

void DropBluetoothVirtualPort() {
  Core::IBluetoothControl* control = Core::installedControl.load();
  if (!control) return;
  control->CloseUhfModemPort();
  control->DeregisterVirtualPort();
}

void ReopenUhfModemPort() {
  if (Core::IBluetoothControl* control = Core::installedControl.load()) control->ReopenUhfModemPort();
}

void BluetoothPowerOff() {
  if (Core::IBluetoothControl* control = Core::installedControl.load()) Core::SetModulePower(*control, 0);
}

void BluetoothPowerOnAndReconnect() {
  Core::IBluetoothControl* control = Core::installedControl.load();
  if (!control) return;
  Core::SetModulePower(*control, 1);
  control->StopStack();
  Core::Wait(100);
  control->StartStack();
  Core::DisconnectReceiverInRemoteMode(*control);
  control->DeregisterVirtualPort();
  Core::Wait(100);
  Core::RegisterForStoredAddress(*control);
}

void PrepareBluetoothDiscovery(bool force) {
  Core::IBluetoothControl* control = Core::installedControl.load();
  if (!control) return;
  if (control->IsHardwareRunning() && !force) return;
  Core::DisconnectReceiverInRemoteMode(*control);
  control->DeregisterVirtualPort();
  control->StopStack();
  Core::SetModulePower(*control, 0);
  Core::Wait(100);
  Core::SetModulePower(*control, 1);
  Core::Wait(100);
  if (!control->StartStack()) return;
  Core::RegisterForStoredAddress(*control);
}
