/*
 * Turns the stored Bluetooth format names for received and transmitted data into modes of the
 * Bluetooth device. Both functions look for the device first and return false before reading the
 * setting when there is none; otherwise the name is converted to a code and handed over.
 */
#include "SettingMappers/BluetoothMappers.h"

#include "Core/Ports/ReceiverPorts.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/Bluetooth/WQBluetooth.h"
#include "SettingMappers/MapperSupport.h"

namespace SettingMappers {
namespace {

WQBluetooth* BluetoothFor(const std::string& mapper) {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  WQBluetooth* bluetooth = devices ? devices->GetBluetooth() : nullptr;
  if (!bluetooth) LogOnce(mapper, "no Bluetooth device, its data mode is not set");
  return bluetooth;
}

}  // namespace

bool ApplyBluetoothReceiveFormat(const std::string& mapper) {
  WQBluetooth* bluetooth = BluetoothFor(mapper);
  if (!bluetooth) return false;
  bluetooth->SetReceiveMode(ReceiverPortModeFromName(SettingText("Stng/Gnss/ReceiveData/BluetoothFormat")));
  // True tells only that the device was there and the call was made.
  return true;
}

bool ApplyBluetoothTransmitFormat(const std::string& mapper) {
  WQBluetooth* bluetooth = BluetoothFor(mapper);
  if (!bluetooth) return false;
  bluetooth->SetTransmitMode(ReceiverOutputSetFromName(SettingText("Stng/Gnss/TransmitData/BluetoothFormat")));
  return true;
}

}  // namespace SettingMappers
