#pragma once
// Where the device manager gets its Bluetooth device: the factory for DeviceManagerHost's
// `bluetooth`, which builds WQBluetooth over the port "Serial:COM0:115200" with its routes on the
// manager's router and the receiver's corrections port. Its power, stack-restart and external
// radio steps are the Bluetooth power steps of Core/Controllers/BluetoothPower.h: they act on the
// devices once a control is installed there (DeviceManagerBluetoothControl in the program).

#include <functional>
#include <memory>
#include <string>

#include "Bluetooth/IBluetoothStack.h"
#include "Devices/Bluetooth/WQBluetooth.h"

class WQKP4DeviceManager;

constexpr const wchar_t* kBluetoothPortAddress = L"Serial:COM0:115200";
constexpr int kExternalRadioModemType = 4;

// `makeStack` answering null leaves the manager without a Bluetooth device (asked again at the
// next GetBluetooth). `registry`: where the device's name is read (none: the program's registry).
std::function<std::shared_ptr<WQBluetooth>(WQKP4DeviceManager&)> MakeBluetoothDevice(
    std::function<std::shared_ptr<Bluetooth::IBluetoothStack>()> makeStack,
    std::shared_ptr<const Registry::Store> registry = nullptr);
