#pragma once
// The Bluetooth virtual serial port that the outside instruments (total station, laser meter)
// share: its configuration from the GNSS board's remote virtual-serial port index, the port
// object in the device manager's port manager, and the link object that tells whether the
// virtual port is registered and frees it.
//
// The port is opened only when it is not open (a reopen between a writer's write and a reader's
// read would lose bytes), and a port index whose device another open port of the port manager
// already uses is refused with a log line, so the link never closes another device's port.

#include <memory>
#include <string>

#include "Bluetooth/IVirtualSerialLink.h"
#include "DeviceManager/WQKP4PortManager.h"

class BasicPort;

namespace SCREEN_MODEL {

constexpr const char* kVirtualSerialPortIndexId = "Stng/Connection/GnssBoard/Remote/Virtual_Serial/PortIndex";

// The setting as an integer; 2147483647 when its text is not one.
int ReadVirtualSerialPortIndex();
// "Serial:COM<n>:115200" keyed, opening "COM<n>" as a virtual serial port (kind 3) at 115200.
WQKP4PortManager::CCOMConfig MakeVirtualSerialPortConfig(int portIndex);
// The port, opened when it was not open. The device manager exists before any screen and outlives
// the models, so there is always one to ask. An open that fails still gives the port: its reads and
// writes fail.
BasicPort* GetGnssBoardVirtualSerialPort();
// Closes the instrument port when it exists.
void CloseGnssBoardVirtualSerialPort();

// The link the instruments use; by default registered while the port's device node exists, and
// released by closing the instrument port and then the program's Bluetooth teardown
// (CloseVirtualSerialPort: the receiver reached over the link disconnected, the port unregistered,
// the paired device's address emptied). Null restores the default.
Bluetooth::IVirtualSerialLink& GetVirtualSerialLink();
void SetVirtualSerialLink(std::shared_ptr<Bluetooth::IVirtualSerialLink> link);

}  // namespace SCREEN_MODEL
