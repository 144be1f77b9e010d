#include "NetworkServices/Services/WQNetworkAdapterManager.h"

#include <algorithm>
#include <utility>

#include "DeviceManager/SystemState.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Localization/Translate.h"
#include "Network/SystemNetwork.h"
#include "Devices/Network/WQWiFi.h"

namespace {
constexpr int kLanLinkCounter = 11;
constexpr int kAdapterInternetConnection = 5;

std::shared_ptr<Host::Network::INetworkSystem> OrSystem(std::shared_ptr<Host::Network::INetworkSystem> network) {
  return network ? std::move(network) : std::make_shared<Host::Network::SystemNetwork>();
}
}  // namespace

WQNetworkAdapterManager::WQNetworkAdapterManager(SystemState* state,
                                                 std::shared_ptr<Host::Network::INetworkSystem> network,
                                                 Devices::EthernetModel::InterfaceResolver resolver,
                                                 std::shared_ptr<Registry::Store> store)
    : state_(state),
      network_(OrSystem(std::move(network))),
      store_(std::move(store)),
      resolver_(std::move(resolver)),
      ethernet_(network_, store_, {}, resolver_),
      cable_(network_, nullptr, CableReports(), resolver_) {
  // Until a choice points it somewhere the object stands for no adapter.
  ethernet_.SetAdapterName(L"");
  cable_.SetAdapterName(kEthernetAdapter);
}

WQNetworkAdapterManager::~WQNetworkAdapterManager() = default;

void WQNetworkAdapterManager::SetWiFiMaker(WiFiMaker maker) {
  std::lock_guard<std::mutex> guard(wifiLock_);
  wifiMaker_ = std::move(maker);
}

Devices::WQWiFi* WQNetworkAdapterManager::GetWiFi() {
  std::lock_guard<std::mutex> guard(wifiLock_);
  if (!wifi_ && wifiMaker_) wifi_ = wifiMaker_();
  return wifi_.get();
}

void SelectAdapterInternetConnection(WQKP4DeviceManager* devices) {
  if (devices) devices->currentInputKind.store(kAdapterInternetConnection);
}

std::unique_ptr<Devices::WQEthernet> WQNetworkAdapterManager::MakeAdapterDevice(const std::wstring& adapterName) {
  auto device = std::make_unique<Devices::WQEthernet>(network_, store_, Devices::WQEthernet::LinkReports(), resolver_);
  device->SetAdapterName(adapterName);
  return device;
}

Devices::WQEthernet::LinkReports WQNetworkAdapterManager::CableReports() {
  Devices::WQEthernet::LinkReports reports;
  // Read on the cable adapter's own object: the check never repoints the adapter a screen shows.
  reports.isLanConnected = [this] { return state_ && state_->lanLink.load() != 0 && cable_.HasIpAddress(); };
  reports.raiseLinkCounter = [this] {
    if (state_) state_->RaiseEventCounter(kLanLinkCounter, 1);
  };
  return reports;
}

void WQNetworkAdapterManager::SetGprsConnectedQuery(std::function<bool()> query) {
  std::lock_guard<std::mutex> guard(lock_);
  gprsConnected_ = std::move(query);
}

std::wstring WQNetworkAdapterManager::ChooseAdapter() {
  if (state_ && state_->lanLink.load() != 0) return kEthernetAdapter;
  if (wifiAssociated_.load()) return Devices::WQWiFi::kAdapterName;
  std::function<bool()> gprs;
  {
    std::lock_guard<std::mutex> guard(lock_);
    gprs = gprsConnected_;
  }
  if (gprs && gprs()) return kDialUpAdapter;
  return {};
}

bool WQNetworkAdapterManager::Point(const std::wstring& adapterName) {
  ethernet_.SetAdapterName(adapterName);
  bool listed = false;
  ethernet_.Refresh(&listed);
  return listed;
}

bool WQNetworkAdapterManager::Reload() {
  const std::wstring chosen = ChooseAdapter();
  ethernet_.SetLanInUse(chosen == kEthernetAdapter);
  // With no adapter chosen the object keeps the one it pointed at.
  return Point(chosen.empty() ? ethernet_.GetAdapterName() : chosen);
}

std::wstring WQNetworkAdapterManager::GetIpAddress() { return Reload() ? ethernet_.GetIpAddress() : L""; }

std::wstring WQNetworkAdapterManager::GetSubnetMask() { return Reload() ? ethernet_.GetSubnetMask() : L""; }

std::wstring WQNetworkAdapterManager::GetDefaultGateway() { return Reload() ? ethernet_.GetDefaultGateway() : L""; }

bool WQNetworkAdapterManager::HasIpAddress() { return Devices::IsUsableIpAddress(GetIpAddress()); }

bool WQNetworkAdapterManager::IsEthernetConnected() {
  if (!state_ || state_->lanLink.load() == 0) return false;
  return Point(kEthernetAdapter) && Devices::IsUsableIpAddress(ethernet_.GetIpAddress());
}

bool WQNetworkAdapterManager::IsWiFiConnected() {
  if (!wifiAssociated_.load()) return false;
  return Point(Devices::WQWiFi::kAdapterName) && Devices::IsUsableIpAddress(ethernet_.GetIpAddress());
}

bool WQNetworkAdapterManager::IsCableLinkUp() { return cable_.IsConnected(); }

bool WQNetworkAdapterManager::UpdateCableLink() {
  cable_.CheckLink();
  // The check counts the checks that found the link up and resets the count on a link down.
  const bool up = cable_.GetLinkUpCount() > 0;
  // A cable found down is no longer in use, on the object the screens read too.
  if (!up) ethernet_.SetLanInUse(false);
  return up;
}

std::vector<std::pair<std::wstring, std::wstring>> WQNetworkAdapterManager::AdapterRows(const std::wstring& adapterName) {
  // An adapter the system does not list shows its name and empty values.
  const Devices::EthernetTexts texts = Point(adapterName) ? ethernet_.Model().GetTexts() : Devices::EthernetTexts();
  // Linux resolves no WINS names: the row stays for the screen's layout, empty.
  const std::wstring noWins;
  const std::pair<const char*, const std::wstring*> lines[kAdapterRows] = {
      {"Adapter Name", &adapterName},
      {"MAC Address", &texts.macAddress},
      {"IP Address", &texts.ipAddress},
      {"Subnet Mask", &texts.subnetMask},
      {"Default Gateway", &texts.defaultGateway},
      {"DHCP Server", &texts.dhcpServer},
      {"Lease Obtained", &texts.leaseObtained},
      {"Lease Expires", &texts.leaseExpires},
      {"DNS1", &texts.primaryDns},
      {"DNS2", &texts.secondaryDns},
      {"WINS Servers", &noWins},
  };
  std::vector<std::pair<std::wstring, std::wstring>> rows;
  rows.reserve(kAdapterRows);
  for (const auto& line : lines)
    rows.emplace_back(Localization::Translate(eC_String(line.first), eC_String("No name group")).Text.ToWide(),
                      *line.second);
  return rows;
}
