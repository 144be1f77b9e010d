#include "NetworkServices/Services/WQNetworkAdapterManager.h"

#include <algorithm>
#include <utility>

#include "Controls/Tables/ModelItems.h"
#include "DeviceManager/SystemState.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Localization/Translate.h"
#include "NetworkServices/Services/ToWideString.h"
#include "NetworkServices/Services/WQEthernet.h"
#include "NetworkServices/Services/WQWiFi.h"

WQNetworkAdapterManager::WQNetworkAdapterManager(SystemState* state,
                                                 std::shared_ptr<NetworkServices::IAdapterReader> reader)
    : state_(state), reader_(reader ? std::move(reader) : std::make_shared<NetworkServices::SystemAdapterReader>()) {}

WQNetworkAdapterManager::~WQNetworkAdapterManager() = default;

WQEthernet* WQNetworkAdapterManager::GetEthernet() {
  std::lock_guard<std::mutex> guard(lock_);
  if (!ethernet_) ethernet_ = std::make_unique<WQEthernet>(reader_);
  return ethernet_.get();
}

WQWiFi* WQNetworkAdapterManager::GetWiFi() {
  std::lock_guard<std::mutex> guard(lock_);
  if (!wifi_) wifi_ = std::make_unique<WQWiFi>();
  return wifi_.get();
}

void WQNetworkAdapterManager::SetGprsConnectedQuery(std::function<bool()> query) {
  std::lock_guard<std::mutex> guard(lock_);
  gprsConnected_ = std::move(query);
}

std::wstring WQNetworkAdapterManager::ChooseAdapter() {
  if (state_ && state_->lanLink.load() != 0) return kEthernetAdapter;
  WQWiFi* wifi = GetWiFi();
  if (wifi->IsAssociated()) return wifi->GetAdapterName();
  std::function<bool()> gprs;
  {
    std::lock_guard<std::mutex> guard(lock_);
    gprs = gprsConnected_;
  }
  if (gprs && gprs()) return kDialUpAdapter;
  return {};
}

void WQNetworkAdapterManager::Reload() {
  WQEthernet* ethernet = GetEthernet();
  const std::wstring chosen = ChooseAdapter();
  // With no adapter chosen the object keeps the one it pointed at.
  if (!chosen.empty()) ethernet->SetAdapterName(chosen);
  ethernet->SetEthernetFlag(chosen == kEthernetAdapter);
  ethernet->Refresh();
}

std::wstring WQNetworkAdapterManager::GetIpAddress() {
  Reload();
  return GetEthernet()->GetIpAddress();
}

std::wstring WQNetworkAdapterManager::GetSubnetMask() {
  Reload();
  return GetEthernet()->GetSubnetMask();
}

std::wstring WQNetworkAdapterManager::GetDefaultGateway() {
  Reload();
  return GetEthernet()->GetDefaultGateway();
}

bool WQNetworkAdapterManager::HasIpAddress() { return IsUsableIpAddress(GetIpAddress()); }

bool WQNetworkAdapterManager::IsEthernetConnected() {
  if (!state_ || state_->lanLink.load() == 0) return false;
  WQEthernet* ethernet = GetEthernet();
  ethernet->SetAdapterName(kEthernetAdapter);
  ethernet->Refresh();
  return IsUsableIpAddress(ethernet->GetIpAddress());
}

bool WQNetworkAdapterManager::IsWiFiConnected() {
  WQWiFi* wifi = GetWiFi();
  if (!wifi->IsAssociated()) return false;
  WQEthernet* ethernet = GetEthernet();
  ethernet->SetAdapterName(wifi->GetAdapterName());
  ethernet->Refresh();
  return IsUsableIpAddress(ethernet->GetIpAddress());
}

void WQNetworkAdapterManager::FillAdapterRows(CGUITableModel& model, int rowCount, const std::wstring& adapterName) {
  WQEthernet* ethernet = GetEthernet();
  ethernet->SetAdapterName(adapterName);
  ethernet->Refresh();
  const NetworkServices::AdapterSettings settings = ethernet->GetSettings();
  const int rows = std::max(rowCount, kAdapterRows);
  while (model.GetNumberOfColumns() < 2) model.AddColumn("");
  while (model.GetNumberOfRows() < rows) model.AddRow();
  const std::pair<const char*, const std::string*> lines[kAdapterRows] = {
      {"Adapter Name", nullptr},
      {"MAC Address", &settings.macAddress},
      {"IP Address", &settings.ipAddress},
      {"Subnet Mask", &settings.subnetMask},
      {"Default Gateway", &settings.defaultGateway},
      {"DHCP Server", &settings.dhcpServer},
      {"Lease Obtained", &settings.leaseObtained},
      {"Lease Expires", &settings.leaseExpires},
      {"DNS1", &settings.dns1},
      {"DNS2", &settings.dns2},
      {"WINS Servers", &settings.winsServers},
  };
  for (int row = 0; row < kAdapterRows; ++row) {
    const eC_String label = Localization::Translate(eC_String(lines[row].first), eC_String("No name group")).Text;
    const std::wstring value = lines[row].second ? ToWideString(lines[row].second->c_str()) : adapterName;
    model.SetItem(row, 0, new CKP4ModelItemText(label));
    model.SetItem(row, 1, new CKP4ModelItemText(eC_String(value.c_str())));
  }
}
