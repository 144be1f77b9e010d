#include "DeviceManager/Wiring/BluetoothDeviceFactory.h"

#include "Core/Controllers/BluetoothPower.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Utils/Registry/RegistryAccess.h"

namespace {

constexpr int kCorrectionsPort = 2;

// The stack's virtual port "COM0", at 115200 baud; a configuration given before (the external
// radio's on the same line) is kept while the port is open.
BasicPort* ConfiguredPort(WQKP4PortManager& ports) {
  WQKP4PortManager::CCOMConfig config{Communication::PortAddress(kBluetoothPortAddress)};
  config.deviceName = L"COM0";
  config.displayText = L"Bluetooth Serial Port at: COM0";
  config.kind = Communication::PortKind::VirtualSerial;
  config.baudRate = 115200;
  ports.SetPortConfig(config, 0);
  return ports.GetPort(config.name);
}

}  // namespace

std::function<std::shared_ptr<WQBluetooth>(WQKP4DeviceManager&)> MakeBluetoothDevice(
    std::function<std::shared_ptr<Bluetooth::IBluetoothStack>()> makeStack,
    std::shared_ptr<const Registry::Store> registry) {
  if (!registry) registry = std::make_shared<Registry::Store>(Util::ProgramRegistryStore());
  return [makeStack = std::move(makeStack),
          registry = std::move(registry)](WQKP4DeviceManager& devices) -> std::shared_ptr<WQBluetooth> {
    std::shared_ptr<Bluetooth::IBluetoothStack> stack = makeStack ? makeStack() : nullptr;
    if (!stack) return nullptr;
    BluetoothHost host;
    host.registry = registry;
    host.correctionsStream = [&devices]() -> Util::IDataStream* {
      WQRM::WQReceiver* receiver = devices.GetReceiver();
      return receiver ? receiver->GetPortDataStream(kCorrectionsPort) : nullptr;
    };
    host.addRoute = [&devices](Util::IDataStream* a, Util::IDataStream* b) {
      return devices.GetDataStreamRouter().AddRoute(a, b);
    };
    host.removeRoute = [&devices](Util::IDataStream* a, Util::IDataStream* b) {
      return devices.GetDataStreamRouter().RemoveRoute(a, b);
    };
    host.switchPowerOff = [] { BluetoothPowerOff(); };
    host.restartBluetooth = [] { BluetoothPowerOnAndReconnect(); };
    host.closeExternalRadioLink = [] { DropBluetoothVirtualPort(); };
    host.restoreExternalRadio = [] { ReopenUhfModemPort(); };
    host.routesOnConnect = [&devices] {
      return devices.GetControllingMode() == WQKP4DeviceManager::InternalReceiver &&
             devices.GetUhfModemType() != kExternalRadioModemType;
    };
    return std::make_shared<WQBluetooth>(ConfiguredPort(devices.GetPortManager()), std::move(stack), std::move(host));
  };
}
