#include "Screens/NetworkScreens/ServiceStatus.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/Network/WQEthernet.h"
#include "NetworkServices/Manager/WQNetworkServiceManager.h"
#include "NetworkServices/Services/WQNetworkAdapterManager.h"

namespace NetworkScreens {
namespace {

ServiceStatusSource& Installed() {
  static ServiceStatusSource source;
  return source;
}

ServiceStatusTexts FromManager(const std::string& clientType) {
  ServiceStatusTexts texts;
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  if (WQNetworkAdapterManager* adapters = devices ? devices->GetNetworkAdapterManager() : nullptr) {
    const std::wstring address = adapters->GetIpAddress();
    if (Devices::IsUsableIpAddress(address)) texts.address = address;
  }
  WQNetworkServiceManager* manager = devices ? devices->GetNetworkServiceManager() : nullptr;
  if (!manager) return texts;
  texts.type = manager->GetClientTypeText();
  if (clientType == "ntrip_client") texts.state = manager->GetNtripClientStatusText();
  if (clientType == "ntrip_server") texts.state = manager->GetNtripServerStatusText();
  if (clientType == "rcv_client") texts.state = manager->GetReceiverClientStatusText();
  return texts;
}

}  // namespace

void SetServiceStatusSource(ServiceStatusSource source) { Installed() = std::move(source); }

ServiceStatusTexts ReadServiceStatus(const std::string& clientType) {
  return Installed() ? Installed()(clientType) : FromManager(clientType);
}

}  // namespace NetworkScreens
