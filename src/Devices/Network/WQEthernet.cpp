#include "Devices/Network/WQEthernet.h"

namespace Devices {

WQEthernet::WQEthernet(std::shared_ptr<Host::Network::INetworkSystem> system,
                       std::shared_ptr<Registry::Store> store, LinkReports reports,
                       EthernetModel::InterfaceResolver resolver)
    : model_(std::move(system), std::move(store), std::move(resolver)), reports_(std::move(reports)) {}

WQEthernet::~WQEthernet() = default;

bool IsUsableIpAddress(const std::wstring& address) {
  return !address.empty() && address != L"0.0.0.0";
}

bool WQEthernet::HasIpAddress() {
  bool listed = false;
  Refresh(&listed);
  return listed && IsUsableIpAddress(GetIpAddress());
}

void WQEthernet::GetDnsServers(std::wstring* primary, std::wstring* secondary) const {
  const EthernetTexts texts = model_.GetTexts();
  *primary = texts.primaryDns;
  *secondary = texts.secondaryDns;
}

bool WQEthernet::IsConnected() {
  const bool connected = model_.IsConnected();
  if (!connected) lanInUse_.store(false);
  return connected;
}

void WQEthernet::CheckLink() {
  if (!IsConnected()) {
    linkUpCount_.store(0);
    return;
  }
  const int count = linkUpCount_.fetch_add(1) + 1;
  if (count <= kQuietChecks) return;
  const bool lanConnected = reports_.isLanConnected && reports_.isLanConnected();
  if (!lanConnected && reports_.raiseLinkCounter) reports_.raiseLinkCounter();
}

}  // namespace Devices
