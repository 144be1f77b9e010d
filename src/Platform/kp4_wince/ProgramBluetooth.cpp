/*
 * Decides from the environment whether the program has Bluetooth, and links the device manager's
 * Bluetooth device to the core's control and link supervision. The device is fetched anew on each
 * call and may be null, in which case the step is skipped or a "no link" or false answer is given.
 */
#include "Platform/kp4_wince/ProgramBluetooth.h"

#include <cstdlib>

#include "Core/Controllers/BluetoothPower.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/BluetoothDeviceFactory.h"
#include "Devices/Bluetooth/BluezStackMaker.h"
#include "Devices/Bluetooth/WQBluetooth.h"
#include "Utils/Text/TextConversion.h"

namespace AppStartup {

namespace {

// Null: Bluetooth is switched off.
std::function<std::shared_ptr<Bluetooth::IBluetoothStack>()> ProgramStackMaker() {
  Bluetooth::BluezOptions options;
  const char* address = std::getenv("YQ_BLUEZ_BUS_ADDRESS");
  // "none" yields an empty maker; an unset or empty variable keeps the default bus address of the
  // options.
  if (address && std::string(address) == "none") return nullptr;
  if (address && *address) options.busAddress = address;
  return MakeBluezStackMaker(std::move(options));
}

}  // namespace

std::function<std::shared_ptr<WQBluetooth>(WQKP4DeviceManager&)> ProgramBluetoothFactory() {
  auto makeStack = ProgramStackMaker();
  // Passes the empty maker on as an empty factory, so the caller can test the result for Bluetooth
  // being off.
  if (!makeStack) return nullptr;
  return MakeBluetoothDevice(std::move(makeStack));
}

ProgramBluetooth::ProgramBluetooth(WQKP4DeviceManager& devices) : devices_(devices), control_(devices) {
  Core::SetBluetoothControl(&control_);
}

// Withdraws the pointer while control_ still exists, since members are destroyed only after this
// body has run.
ProgramBluetooth::~ProgramBluetooth() { Core::SetBluetoothControl(nullptr); }

int ProgramBluetooth::ReadLinkQuality(const std::wstring& address) {
  // No device stored: nothing to ask, and no reason to reach for the bus.
  if (address.empty()) return BTModel::kNoLink;
  WQBluetooth* bluetooth = devices_.GetBluetooth();
  return bluetooth ? bluetooth->ReadLinkQuality(Util::WideToUtf8(address)) : BTModel::kNoLink;
}

// Goes to the shared system state whether or not a Bluetooth device exists.
void ProgramBluetooth::StoreLinkQuality(int linkQuality) { devices_.GetSystemState().bluetoothState.store(linkQuality); }

void ProgramBluetooth::CheckStack(int linkQuality) {
  if (WQBluetooth* bluetooth = devices_.GetBluetooth()) bluetooth->CheckStackHealth(linkQuality);
}

void ProgramBluetooth::SuperviseExternalRadio(int linkQuality) {
  // Does nothing for any other modem type, as the radio link is supervised just for the external
  // radio.
  if (devices_.GetUhfModemType() != kExternalRadioModemType) return;
  // The status step has asked the radio for its data stream already.
  if (WQBluetooth* bluetooth = devices_.GetBluetooth()) bluetooth->SuperviseRadioLink(linkQuality);
}

bool ProgramBluetooth::IsVirtualPortRegistered() {
  WQBluetooth* bluetooth = devices_.GetBluetooth();
  return bluetooth && bluetooth->IsVirtualPortRegistered();
}

}  // namespace AppStartup
