/*
 * Each step looks its device up through the device manager when it is called and forwards one
 * request to it, so a device made or replaced between two steps is picked up without any pointer
 * being stored here. The stack steps return the Bluetooth device's own answer, or false when that
 * device is absent, while the void steps give the caller no sign that nothing was done.
 * ConnectVirtualSerialPort is a free function beside the class: it works on the manager directly
 * and reads the stored address itself, where RegisterVirtualPort is given one.
 */
#include "DeviceManager/Wiring/DeviceManagerBluetoothControl.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/WQPowerBoard.h"
#include "DeviceManager/Wiring/BluetoothDeviceFactory.h"
#include "Devices/Bluetooth/WQBluetooth.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Devices/GnssReceiver/WQReceiver.h"

int DeviceManagerBluetoothControl::GetUhfModemType() { return devices_.GetUhfModemType(); }

void DeviceManagerBluetoothControl::DisconnectReceiver() {
  // With the closing exchange: the external receiver stops its output before its link goes.
  if (WQRM::WQReceiver* receiver = devices_.GetReceiver()) receiver->Disconnect(true);
}

// Asks for the external radio by its type and not for the modem in use, so the step concerns that
// radio's port whichever type is selected. The local shared pointer keeps the modem alive until
// ClosePort returns, even if the manager lets it go meanwhile.
void DeviceManagerBluetoothControl::CloseUhfModemPort() {
  if (const std::shared_ptr<WQUhfModem> radio = devices_.GetUhfModemByType(kExternalRadioModemType)) radio->ClosePort();
}

void DeviceManagerBluetoothControl::ReopenUhfModemPort() {
  if (const std::shared_ptr<WQUhfModem> radio = devices_.GetUhfModemByType(kExternalRadioModemType)) radio->RestoreDataPortMode();
}

void DeviceManagerBluetoothControl::CloseBluetoothModelPort() {
  if (WQBluetooth* bluetooth = devices_.GetBluetooth()) bluetooth->GetModel().ClosePort();
}

void DeviceManagerBluetoothControl::DeregisterVirtualPort() {
  if (WQBluetooth* bluetooth = devices_.GetBluetooth()) bluetooth->DeregisterVirtualPort();
}

void DeviceManagerBluetoothControl::RegisterVirtualPort(const std::string& storedAddress) {
  if (WQBluetooth* bluetooth = devices_.GetBluetooth()) bluetooth->RegisterVirtualPort(storedAddress);
}

bool DeviceManagerBluetoothControl::StopStack() {
  WQBluetooth* bluetooth = devices_.GetBluetooth();
  // The test of the pointer comes first, so a missing Bluetooth device gives false and no command
  // is sent.
  return bluetooth && bluetooth->ControlStack(BTModel::kServiceStop);
}

bool DeviceManagerBluetoothControl::StartStack() {
  WQBluetooth* bluetooth = devices_.GetBluetooth();
  return bluetooth && bluetooth->ControlStack(BTModel::kServiceStart);
}

bool DeviceManagerBluetoothControl::IsHardwareRunning() {
  WQBluetooth* bluetooth = devices_.GetBluetooth();
  return bluetooth && bluetooth->IsHardwareRunning();
}

void DeviceManagerBluetoothControl::SetPowerBoardChannel(int channel, int state) {
  if (WQPowerBoard* board = devices_.GetPowerBoard()) board->SetOutputSwitch(channel, state);
}

// The module line is only on or off, so state 0 switches it off and any other value, 1 or 2 alike,
// switches it on. SetPowerBoardChannel passes its state through as a number instead.
void DeviceManagerBluetoothControl::SetCommBoardPowerLine(int line, int state) {
  if (WQComBoard* board = devices_.GetComBoard()) board->SwitchModule(line, state != 0);
}

bool ConnectVirtualSerialPort(WQKP4DeviceManager& devices) {
  WQBluetooth* bluetooth = devices.GetBluetooth();
  if (!bluetooth) return false;
  // A second call ends here with true, so it neither opens the port again nor moves the
  // connection's start tick.
  if (bluetooth->IsVirtualPortRegistered()) return true;
  if (!bluetooth->RegisterVirtualPort(ReadDeviceBTAddressSetting())) return false;
  // With the internal receiver and modem type 2, for example, the Bluetooth port is opened here;
  // with type 4 the function stops at the binding and still returns true.
  if (devices.GetControllingMode() == WQKP4DeviceManager::InternalReceiver &&
      devices.GetUhfModemType() != kExternalRadioModemType) {
    BTModel& model = bluetooth->GetModel();
    model.OpenPort();
    model.SetConnectedSinceTick(model.NowTick());
  }
  // True reports the binding only: the outcome of opening the port does not enter the result.
  return true;
}
