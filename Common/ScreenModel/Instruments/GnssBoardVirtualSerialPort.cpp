#include "ScreenModel/Instruments/GnssBoardVirtualSerialPort.h"

#include <mutex>

#include "Bluetooth/DeviceNodeVirtualSerialLink.h"
#include "Core/Controllers/BluetoothPower.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "ScreenModel/Core/TSmartProperty.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Logging/Log.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Text/TextConversion.h"

namespace SCREEN_MODEL {
namespace {

std::mutex linkLock;
std::shared_ptr<Bluetooth::IVirtualSerialLink>& InstalledLink() {
  static std::shared_ptr<Bluetooth::IVirtualSerialLink> link;
  return link;
}

std::shared_ptr<Bluetooth::IVirtualSerialLink> MakeDefaultLink() {
  Bluetooth::VirtualSerialLinkHooks hooks;
  hooks.portName = [] { return MakeVirtualSerialPortConfig(ReadVirtualSerialPortIndex()).deviceName; };
  // Releasing the link is the program's one Bluetooth teardown: after the instrument's port it
  // disconnects a receiver reached over the link, closes the radio's or the Bluetooth model's
  // port, unregisters the virtual port and forgets the paired device, so the link is not bound
  // again until a device is paired anew.
  hooks.closeInstrumentPort = [] {
    CloseGnssBoardVirtualSerialPort();
    ::CloseVirtualSerialPort();
  };
  return std::make_shared<Bluetooth::DeviceNodeVirtualSerialLink>(std::move(hooks));
}

}  // namespace

int ReadVirtualSerialPortIndex() {
  return Settings::SmartText::ParseInt(Settings::GetObjectById(kVirtualSerialPortIndexId)->GetValue());
}

WQKP4PortManager::CCOMConfig MakeVirtualSerialPortConfig(int portIndex) {
  const std::wstring number = std::to_wstring(portIndex);
  WQKP4PortManager::CCOMConfig config(Communication::PortAddress(L"Serial:COM" + number + L":115200"));
  config.deviceName = L"COM" + number;
  config.displayText = L"Bluetooth Serial Port at: " + config.deviceName;
  config.kind = Communication::PortKind::VirtualSerial;
  config.baudRate = 115200;
  return config;
}

BasicPort* GetGnssBoardVirtualSerialPort() {
  const WQKP4PortManager::CCOMConfig config = MakeVirtualSerialPortConfig(ReadVirtualSerialPortIndex());
  WQKP4PortManager& ports = WQKP4DeviceManager::GetInstance()->GetPortManager();
  BasicPort* port = ports.GetPort(config.name);
  if (port->IsOpen()) return port;
  // A device another port holds open fails this open (ttys are opened exclusively); the caller
  // learns it from its own failed write or empty read, as from any port that does not open.
  ports.SetPortConfig(config, 0);
  port->Open();
  return port;
}

void CloseGnssBoardVirtualSerialPort() {
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  if (!manager) return;
  const WQKP4PortManager::CCOMConfig config = MakeVirtualSerialPortConfig(ReadVirtualSerialPortIndex());
  manager->GetPortManager().GetPort(config.name)->Close();
}

Bluetooth::IVirtualSerialLink& GetVirtualSerialLink() {
  std::lock_guard<std::mutex> guard(linkLock);
  auto& link = InstalledLink();
  if (!link) link = MakeDefaultLink();
  return *link;
}

void SetVirtualSerialLink(std::shared_ptr<Bluetooth::IVirtualSerialLink> link) {
  std::lock_guard<std::mutex> guard(linkLock);
  InstalledLink() = std::move(link);
}

}  // namespace SCREEN_MODEL
