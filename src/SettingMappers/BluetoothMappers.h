#pragma once
// The Bluetooth side of the receive-data and transmit-data mappers: the Bluetooth device takes
// the format code of "Stng/Gnss/ReceiveData/BluetoothFormat" (or of the transmit format) as its
// mode, which routes its private stream to or from the receiver's corrections port.

#include <string>

namespace SettingMappers {

// False (logged once) without a Bluetooth device.
bool ApplyBluetoothReceiveFormat(const std::string& mapper);
bool ApplyBluetoothTransmitFormat(const std::string& mapper);

}  // namespace SettingMappers
